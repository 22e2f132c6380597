/*
 * Holds what the game wants of one voice until the mixer's commit collects it, and remembers when
 * the playback finished. stop and complete both set finishedAt_ and do nothing once it is set, so
 * at most one of them takes effect.
 */
#include "runtime/media/SoundChannel.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/media/Voice.hpp"
#include "runtime/media/Volume.hpp"

namespace kestrin {

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice, std::shared_ptr<MixClock> clock, double volume)
    : voice_(std::move(voice)), clock_(std::move(clock)), settings_{limitVolume(volume), clock_->cue} {}

void SoundChannel::setVolume(double volume) {
    settings_.volume = limitVolume(volume);
}

double SoundChannel::position() const {
    return toSeconds(voice_->positionAt(finishedAt_ ? *finishedAt_ : clock_->now()));
}

void SoundChannel::stop() {
    if (!isPlaying())
        return;
    // Within a completion this is the sample on which the other sound ends; otherwise it is empty,
    // which means as soon as possible.
    settings_.stopAt = clock_->cue;
    finishedAt_ = clock_->now();
}

void SoundChannel::complete() {
    if (!isPlaying())
        return;
    // Both are set before the signal, so that handlers find this channel finished and whatever
    // they start or stop picks up the cue.
    clock_->cue = finishedAt_ = voice_->endTime();
    runEvent([this] { completed.emit(); });
    clock_->cue.reset();
}

} // namespace kestrin
