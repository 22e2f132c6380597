#pragma once

#include <memory>

namespace kestrin {

class Sound;
class SoundPlayer;

/// A piece of music or an effect, with its volume in the mix. One whose sound did not load does nothing.
class MusicTrack {
public:
    MusicTrack() = default;
    MusicTrack(std::shared_ptr<const Sound> sound, double baseVolume);

    /// Silent until `arrive`, while it follows the commands as any other would.
    static MusicTrack toCome(double baseVolume);
    bool isComing() const;
    /// A play asked for meanwhile begins now, `position` seconds in.
    void arrive(std::shared_ptr<const Sound> sound, double position);

    void play();
    void pause();
    void rewind();

    /// Sets the volume to a multiple of the base volume, and ends any fade.
    void setLevel(double factor);
    /// The same gradually, on the game's clock.
    void fadeToLevel(double factor, double seconds);

    /// Null without a sound.
    SoundPlayer* player() const { return player_.get(); }

private:
    MusicTrack(std::shared_ptr<SoundPlayer> player, double baseVolume);

    std::shared_ptr<SoundPlayer> player_;
    double baseVolume_ = 0;
};

} // namespace kestrin
