/*
 * Opens a mixer channel for each stretch of playing and keeps position and volume itself in
 * between. Pausing copies the channel's position back before dropping it, and the next play starts
 * there.
 */
#include "runtime/media/SoundPlayer.hpp"

#include "runtime/media/Mixer.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/Volume.hpp"

#include <utility>

namespace kestrin {

SoundPlayer::SoundPlayer(std::shared_ptr<const Sound> sound) : sound_(std::move(sound)) {
    declareField(
        "volume", [this] { return Value(volume_); }, [this](const Value& value) { setVolume(value.toNumber()); });
}

SoundPlayer::~SoundPlayer() {
    pause();
}

void SoundPlayer::arrive(std::shared_ptr<const Sound> sound, double position) {
    // The sound must be in place first: setPosition limits by duration, which is 0 without one.
    sound_ = std::move(sound);
    if (std::exchange(isPlayWaiting_, false)) {
        setPosition(position);
        play();
    }
}

void SoundPlayer::play() {
    if (!sound_)
        isPlayWaiting_ = true;
    if (channel_ || !sound_)
        return;
    channel_ = Mixer::current().play(sound_, {.start = position_, .volume = volume_});
    channel_->completed.connect(this, &SoundPlayer::onChannelCompleted);
}

void SoundPlayer::pause() {
    isPlayWaiting_ = false;
    if (!channel_)
        return;
    channel_->stop();
    position_ = channel_->position();
    channel_.reset();
}

double SoundPlayer::position() const {
    return channel_ ? channel_->position() : position_;
}

void SoundPlayer::setPosition(double seconds) {
    // A waiting play counts too, because pause clears it and only the play below asks for it
    // again.
    const bool wasPlaying = isPlaying() || isPlayWaiting_;
    pause();
    position_ = seconds > 0 ? std::min(seconds, duration()) : 0;
    if (wasPlaying)
        play();
}

double SoundPlayer::duration() const {
    return sound_ ? sound_->duration() : 0;
}

void SoundPlayer::setVolume(double volume) {
    volume_ = limitVolume(volume);
    if (channel_)
        channel_->setVolume(volume_);
}

// The channel goes and the position returns to 0 before the signal, so a listener that calls play
// starts afresh.
void SoundPlayer::onChannelCompleted() {
    channel_.reset();
    position_ = 0;
    completed.emit();
}

} // namespace kestrin
