#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/core/Signal.hpp"

namespace kestrin {

class Sound;
class SoundChannel;

/// Plays one sound with a position and a volume that outlast pauses. Falls silent when it goes.
/// The field "volume" can be tweened.
class SoundPlayer : public Object {
public:
    explicit SoundPlayer(std::shared_ptr<const Sound> sound);
    ~SoundPlayer() override;

    /// From the current position, or from the beginning once it has ended. Does nothing while playing.
    void play();
    void pause();
    bool isPlaying() const { return channel_ != nullptr; }

    /// In seconds. Setting it neither starts nor pauses the sound.
    double position() const;
    void setPosition(double seconds);
    void rewind() { setPosition(0); }
    double duration() const;

    /// From 0 to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);

    Signal<> completed;

private:
    void onChannelCompleted();

    std::shared_ptr<const Sound> sound_;
    std::shared_ptr<SoundChannel> channel_;
    double position_ = 0;
    double volume_ = 1;
};

} // namespace kestrin
