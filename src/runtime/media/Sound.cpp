#include "runtime/media/Sound.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/media/Track.hpp"

#include <cmath>

namespace kestrin {

namespace {

/// More than the silence that encoders add at both ends, so that only a file that lost part of itself is refused.
constexpr double allowedShortfall = 0.25;

std::string secondsText(double seconds) {
    return formatNumber(std::round(seconds * 100) / 100) + " seconds";
}

} // namespace

Result<std::shared_ptr<Sound>> Sound::decode(std::string bytes) {
    return decode(std::make_shared<const std::string>(std::move(bytes)));
}

Result<std::shared_ptr<Sound>> Sound::decode(std::shared_ptr<const std::string> bytes) {
    return check(std::move(bytes), true);
}

Result<std::shared_ptr<Sound>> Sound::decodeBeginning(std::string bytes) {
    return check(std::make_shared<const std::string>(std::move(bytes)), false);
}

Result<std::shared_ptr<Sound>> Sound::check(std::shared_ptr<const std::string> bytes, bool isWhole) {
    const auto opened = Track::open(bytes, AVMEDIA_TYPE_AUDIO);
    if (!opened)
        return opened.failure();
    Track& track = **opened;

    const FrameHandle first(av_frame_alloc());
    if (!track.decode(*first))
        return Failure{"the sound is damaged"};
    const double startTime = track.timeOf(*first);
    const double held = track.skipToEnd() - startTime;
    const SampleTime length = toSampleTime(held);
    if (length == 0)
        return Failure{"the sound is empty"};
    // A part of a piece of music is no shorter piece: a layer of it would loop out of step with the others.
    if (const double stated = track.statedDuration(); isWhole && stated - held > allowedShortfall)
        return Failure{"the sound is cut short: its header gives " + secondsText(stated) + ", and it holds " +
                       secondsText(held)};
    return std::make_shared<Sound>(Checked{}, std::move(bytes), startTime, length);
}

Sound::Sound(Checked, std::shared_ptr<const std::string> bytes, double startTime, SampleTime length)
    : bytes_(std::move(bytes)), startTime_(startTime), length_(length) {}

} // namespace kestrin
