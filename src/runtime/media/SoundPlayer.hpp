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
    /// Null for a sound that comes later: until `arrive` the player is silent, stands at 0 and is not playing, but
    /// it keeps its volume and whether a play was asked for.
    explicit SoundPlayer(std::shared_ptr<const Sound> sound);
    ~SoundPlayer() override;

    /// Gives a player that was made without a sound its sound. A play asked for meanwhile and not paused since
    /// begins now, `position` seconds in.
    void arrive(std::shared_ptr<const Sound> sound, double position = 0);
    bool hasSound() const { return sound_ != nullptr; }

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
    /// Without a sound: a play waits for it.
    bool isPlayWaiting_ = false;
};

} // namespace kestrin
