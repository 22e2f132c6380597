/*
 * Passes each command on to a sound player, which copies of a track share, and scales volumes by
 * the track's base volume. A track without a player ignores all commands.
 */
#include "game/MusicTrack.hpp"

#include "runtime/media/SoundPlayer.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {

MusicTrack::MusicTrack(std::shared_ptr<const Sound> sound, double baseVolume)
    : MusicTrack(sound ? std::make_shared<SoundPlayer>(std::move(sound)) : nullptr, baseVolume) {}

MusicTrack::MusicTrack(std::shared_ptr<SoundPlayer> player, double baseVolume)
    : player_(std::move(player)), baseVolume_(baseVolume) {}

// A player without a sound marks a track still to come, whereas a null sound given to the public
// constructor makes no player at all, so that track never counts as coming.
MusicTrack MusicTrack::toCome(double baseVolume) {
    return {std::make_shared<SoundPlayer>(nullptr), baseVolume};
}

bool MusicTrack::isComing() const {
    return player_ && !player_->hasSound();
}

void MusicTrack::arrive(std::shared_ptr<const Sound> sound, double position) {
    if (isComing())
        player_->arrive(std::move(sound), position);
}

void MusicTrack::play() {
    if (player_)
        player_->play();
}

void MusicTrack::pause() {
    if (player_)
        player_->pause();
}

void MusicTrack::rewind() {
    if (player_)
        player_->rewind();
}

void MusicTrack::setLevel(double factor) {
    if (!player_)
        return;
    // A fade that the pause menu has frozen would otherwise bring back music that was switched off meanwhile.
    tweens().killTweensOf(*player_);
    // A base volume of 0.5 with a factor of 0.4 gives 0.2.
    player_->setVolume(baseVolume_ * factor);
}

void MusicTrack::fadeToLevel(double factor, double seconds) {
    if (player_)
        tweens().to(*player_, seconds, {{"volume", baseVolume_ * factor}}, {.overwrite = Overwrite::All});
}

} // namespace kestrin
