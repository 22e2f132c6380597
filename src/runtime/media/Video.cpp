/*
 * Advances a movie's time once per stage frame and brings pictures and sound into line with it.
 * Each frame takes the real time that has passed, pulls it towards the sound when that is playing,
 * then starts a sound that has become due and shows the matching picture. Seeking opens a new
 * picture decoder and lets the sound start again from the new place.
 */
#include "runtime/media/Video.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/media/PictureDecoder.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundPlayer.hpp"

#include <utility>

namespace kestrin {

namespace {

/// The sound's position moves a device buffer at a time. The pictures follow the smoother real time until it is this
/// many seconds away from the sound.
constexpr double allowedDrift = 0.06;
/// A longer step is a stall: real time does not count it, and pictures are skipped rather than decoded.
constexpr double longestStep = 1;

} // namespace

Video::Video(Movie movie) : movie_(std::move(movie)) {
    if (movie_.sound)
        sound_ = std::make_shared<SoundPlayer>(movie_.sound);
    jumpPicturesToTime();
}

Video::~Video() = default;

void Video::play() {
    if (isPlaying_)
        return;
    if (time_ >= movie_.duration)
        seek(0);
    isPlaying_ = true;
    // Read anew, so that the time spent paused is not counted in the first frame.
    clockReading_ = EventLoop::current().now();
    Stage::current().enterFrame.connect(this, &Video::onFrame);
    startSoundWhenDue();
}

void Video::pause() {
    isPlaying_ = hasSoundStarted_ = false;
    if (Stage* const root = Stage::find())
        root->enterFrame.disconnect(this);
    if (sound_)
        sound_->pause();
}

void Video::seek(double seconds) {
    if (std::isnan(seconds))
        return;
    time_ = std::clamp(seconds, 0.0, movie_.duration);
    clockReading_ = EventLoop::current().now();
    jumpPicturesToTime();

    if (sound_)
        sound_->pause();
    hasSoundStarted_ = false;
    startSoundWhenDue();
}

void Video::setVolume(double volume) {
    if (sound_)
        sound_->setVolume(volume);
}

void Video::onFrame() {
    const double before = std::exchange(time_, nextTime());
    startSoundWhenDue();
    if (time_ - before > longestStep)
        jumpPicturesToTime();
    else
        showPicture();

    // It pauses before the signal, so a listener may call play at once, which then starts from the
    // beginning.
    if (time_ >= movie_.duration) {
        pause();
        completed.emit();
    }
}

double Video::nextTime() {
    const double now = EventLoop::current().now();
    double next = time_ + std::min(now - std::exchange(clockReading_, now), longestStep);
    if (sound_ && sound_->isPlaying()) {
        const double heard = soundDelay() + sound_->position();
        // With the sound at 2.10, a time of 2.01 is raised to 2.04.
        next = std::clamp(next, heard - allowedDrift, heard + allowedDrift);
    }
    // Time never runs backwards: if the sound lags, the picture stands until it has caught up.
    return std::clamp(next, time_, movie_.duration);
}

double Video::soundDelay() const {
    // Both clocks are the file's: a sound starting at 0.5 in a movie starting at 0.2 is due at
    // 0.3. It is negative when the sound starts earlier.
    return movie_.sound->startTime() - movie_.startTime;
}

void Video::startSoundWhenDue() {
    if (!sound_ || !isPlaying_ || hasSoundStarted_ || time_ < soundDelay())
        return;
    // Set even if nothing is left to play. Without it each frame would set the position again and
    // so restart the sound.
    hasSoundStarted_ = true;
    sound_->setPosition(time_ - soundDelay());
    if (sound_->position() < sound_->duration())
        sound_->play();
}

void Video::jumpPicturesToTime() {
    pictures_ = std::make_unique<PictureDecoder>(movie_, time_);
    showPicture();
}

void Video::showPicture() {
    if (!pictures_->advanceTo(time_))
        return;
    if (auto picture = pictures_->picture(bitmap()))
        setBitmap(std::move(picture));
}

} // namespace kestrin
