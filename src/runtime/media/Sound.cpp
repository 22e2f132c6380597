#include "runtime/media/Sound.hpp"

#include "runtime/media/Track.hpp"

namespace kestrin {

Result<std::shared_ptr<Sound>> Sound::decode(std::string bytes) {
    return decode(std::make_shared<const std::string>(std::move(bytes)));
}

Result<std::shared_ptr<Sound>> Sound::decode(std::shared_ptr<const std::string> bytes) {
    const auto opened = Track::open(bytes, AVMEDIA_TYPE_AUDIO);
    if (!opened)
        return opened.failure();
    Track& track = **opened;

    const FrameHandle first(av_frame_alloc());
    if (!track.decode(*first))
        return Failure{"the sound is damaged"};
    const double startTime = track.timeOf(*first);
    const SampleTime length = toSampleTime(track.skipToEnd() - startTime);
    if (length == 0)
        return Failure{"the sound is empty"};
    return std::make_shared<Sound>(Checked{}, std::move(bytes), startTime, length);
}

Sound::Sound(Checked, std::shared_ptr<const std::string> bytes, double startTime, SampleTime length)
    : bytes_(std::move(bytes)), startTime_(startTime), length_(length) {}

} // namespace kestrin
