#include "runtime/media/Voice.hpp"

#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundDecoder.hpp"

#include <array>
#include <utility>

namespace kestrin {

namespace {

/// A sudden change of level clicks, so the whole way from 0 to 1 takes this long.
constexpr SampleTime rampLength = mixRate / 100;
constexpr SampleTime blockLength = 512;

} // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, SampleTime first, int runs)
    : sound_(std::move(sound)), first_(std::min(first, sound_->length())), runLength_(sound_->length() - first_),
      length_(runLength_ * std::clamp<SampleTime>(runs, 1, never / (runLength_ + 1) + 1)) {}

Voice::~Voice() = default;

SampleTime Voice::positionAt(SampleTime time) const {
    const SampleTime played = std::max<SampleTime>(time - startAt_, 0);
    return played < length_ ? first_ + played % runLength_ : sound_->length();
}

void Voice::apply(const VoiceSettings& settings, SampleTime now, SampleTime earliest) {
    if (!isScheduled())
        startAt_ = std::max(settings.startAt.value_or(now), earliest);
    stopAt_ = std::max(settings.stopAt.value_or(now), earliest);
    volume_ = static_cast<float>(settings.volume);
}

void Voice::mixInto(std::span<float> samples, SampleTime time) {
    const SampleTime startAt = startAt_;
    const SampleTime end = std::min(time + std::ssize(samples) / 2, silentFrom());
    std::array<float, 2 * blockLength> block;

    for (SampleTime at = std::max(time, startAt); at < end;) {
        // A sound's own beginning keeps its attack; a start in the middle of a wave is faded in.
        if (at == startAt && first_ == 0)
            gain_ = volume_;
        const SampleTime inRun = (at - startAt) % runLength_;
        if (!decoder_ || inRun == 0)
            decoder_ = std::make_unique<SoundDecoder>(*sound_, first_ + inRun);

        const SampleTime length = std::min({end - at, runLength_ - inRun, blockLength});
        const auto decoded = std::span(block).first(2 * length);
        decoder_->read(decoded);
        addWithGain(decoded, samples.subspan(2 * (at - time)), at);
        at += length;
    }
}

void Voice::addWithGain(std::span<const float> source, std::span<float> target, SampleTime time) {
    constexpr float step = 1.f / rampLength;
    for (std::size_t left = 0; left < source.size(); left += 2, ++time) {
        gain_ = std::clamp(time < stopAt_ ? volume_ : 0.f, gain_ - step, gain_ + step);
        target[left] += source[left] * gain_;
        target[left + 1] += source[left + 1] * gain_;
    }
}

void Voice::rest() {
    decoder_.reset();
}

bool Voice::takeCompletion(SampleTime time) {
    return stopAt_ == never && time >= endTime() && !std::exchange(hasCompleted_, true);
}

SampleTime Voice::silentFrom() const {
    return stopAt_ <= startAt_ ? stopAt_ : std::min(endTime(), stopAt_ + rampLength);
}

} // namespace kestrin
