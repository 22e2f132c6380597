#pragma once

#include "runtime/core/Signal.hpp"
#include "runtime/media/MixClock.hpp"

namespace kestrin {

class Voice;

/// One playback of a sound, begun by Mixer::play. It goes on to its end whether or not anyone holds the channel.
class SoundChannel {
public:
    SoundChannel(std::shared_ptr<Voice> voice, std::shared_ptr<MixClock> clock, double volume);

    /// Limited to the range 0 to 1. Like stopping, it is heard from the end of the frame on.
    void setVolume(double volume);

    /// Seconds from the beginning of the sound. It stands still within a frame, and stays where the playback ended.
    double position() const;

    bool isPlaying() const { return !finishedAt_; }
    /// For good, and without a completion.
    void stop();

    /// The last repeat ends. Sounds that a handler starts or stops do so on the very sample of that end, for which
    /// the signal comes a moment before the end is heard.
    Signal<> completed;

private:
    friend class Mixer;

    void complete();

    std::shared_ptr<Voice> voice_;
    std::shared_ptr<MixClock> clock_;
    VoiceSettings settings_;
    std::optional<VoiceSettings> committed_;
    std::optional<SampleTime> finishedAt_;
};

} // namespace kestrin
