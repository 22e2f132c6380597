#pragma once

#include "runtime/core/Signal.hpp"

#include <cstdint>
#include <memory>

namespace kestrin {

class Voice;

/// One playback of a sound, begun by Mixer::play. It goes on to its end whether or not anyone holds the channel.
class SoundChannel {
public:
    SoundChannel(std::shared_ptr<Voice> voice, double volume);

    double volume() const { return volume_; }
    /// Limited to the range 0 to 1. Like stopping, it is heard from the end of the frame on.
    void setVolume(double volume);

    /// Seconds from the beginning of the sound; it stays where the playback stopped or ended.
    double position() const;

    bool isPlaying() const { return isPlaying_; }
    /// For good, and without a completion.
    void stop();

    /// The last repeat has ended. Sounds that a handler starts or stops do so on the very sample of that end.
    Signal<> completed;

private:
    friend class Mixer;

    std::shared_ptr<Voice> voice_;
    double volume_ = 1;
    double finalPosition_ = 0;
    bool isPlaying_ = true;
};

} // namespace kestrin
