#include "runtime/media/SoundStream.hpp"

#include "runtime/media/Sound.hpp"

namespace kestrin {

namespace {

// Whatever decodes the arriving bytes reads a little ahead of the sound it gives, and must never run into their end
// before all have come: that would end the file for it. So the bytes are measured without their last few, and only
// what the measure found, short of its last frames, may be decoded.
constexpr std::size_t unmeasuredBytes = 8 * 1024;
constexpr SampleTime unplayedEnd = mixRate / 10;

/// Measuring reads all that has come, so it is done again only once a good part more has.
std::size_t measuringStep(std::size_t measured) {
    constexpr std::size_t smallest = 4 * 1024;
    return std::max(smallest, measured / 8);
}

} // namespace

SoundStream::SoundStream(SampleTime buffer) : bytes_(std::make_shared<ArrivingBytes>()), buffer_(buffer) {}

void SoundStream::arrive(std::string_view soFar) {
    const std::size_t known = bytes_->size();
    if (soFar.size() <= known || hasEnded_)
        return;
    bytes_->append(soFar.substr(known));
    if (soFar.size() >= unmeasuredBytes &&
        soFar.size() - unmeasuredBytes >= measuredBytes_ + measuringStep(measuredBytes_))
        measure(soFar.substr(0, soFar.size() - unmeasuredBytes));
}

void SoundStream::measure(std::string_view part) {
    measuredBytes_ = part.size();
    // Not a sound yet, or never: only the whole file decides.
    const auto sound = Sound::decodeBeginning(std::string(part));
    if (!sound)
        return;
    startTime_ = (*sound)->startTime();
    {
        const std::lock_guard lock(mutex_);
        measured_ = {part.size(), (*sound)->length()};
    }
    playable_ = std::max<SampleTime>((*sound)->length() - unplayedEnd, 0);
}

void SoundStream::finish(std::shared_ptr<const Sound> whole) {
    if (whole) {
        startTime_ = whole->startTime();
        const std::lock_guard lock(mutex_);
        measured_ = {whole->bytes()->size(), whole->length()};
        playable_ = whole->length();
    }
    whole_ = std::move(whole);
    hasEnded_ = true;
}

SoundStream::Measure SoundStream::measured() const {
    const std::lock_guard lock(mutex_);
    return measured_;
}

const std::shared_ptr<const Sound>& SoundStream::whole() const {
    static const std::shared_ptr<const Sound> none;
    return hasEnded_ ? whole_ : none;
}

} // namespace kestrin
