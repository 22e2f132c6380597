#include "sound/SoundItem.hpp"

#include "events/SoundManagerEvent.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/Volume.hpp"
#include "runtime/tween/TweenEngine.hpp"

#include <utility>

namespace kestrin {

namespace {

constexpr double millisecondsPerSecond = 1000;

} // namespace

SoundItem::SoundItem(std::string name, std::shared_ptr<const Sound> sound, bool muted)
    : name_(std::move(name)), sound_(std::move(sound)), muted_(muted), volume_(muted ? 0 : 1), savedVolume_(volume_) {
    declareField(
        "volume", [this] { return Value(volume_); }, [this](const Value& value) { setVolume(value.toNumber()); });
}

void SoundItem::load(const std::string& address) {
    isLoading_ = true;
    Fetcher::current().fetchDecoded<std::shared_ptr<Sound>>(
        address, [](std::string bytes) { return Sound::decode(std::move(bytes)); },
        whileAlive(std::bind_front(&SoundItem::onLoaded, this)),
        whileAlive(std::bind_front(&SoundItem::onLoadProgress, this)));
}

void SoundItem::play(double startTime, int loops, double volume, bool resumeFade) {
    if (!paused_ || !(sound_ || isLoading_))
        return;
    setVolume(volume);
    savedVolume_ = volume_;
    startTime_ = startTime;
    loops_ = loops;
    if (startTime != 0)
        position_ = toInt(startTime);

    paused_ = false;
    startChannel();
    if (resumeFade && fadeTween_)
        fadeTween_->resume();
}

void SoundItem::pause(bool pauseFade) {
    paused_ = true;
    position_ = toInt(position());
    if (channel_)
        std::exchange(channel_, nullptr)->stop();
    if (pauseFade && fadeTween_)
        fadeTween_->pause();
}

void SoundItem::stop() {
    cancelFade();
    pause();
    position_ = 0;
}

void SoundItem::fade(double targetVolume, double seconds, bool stopAtEnd) {
    cancelFade();
    const auto finish = [this, stopAtEnd] {
        if (stopAtEnd)
            stop();
        fadeCompleted.emit({SoundManagerEvent::SOUND_ITEM_FADE_COMPLETE, share(this)});
    };
    // A fade of no length is over at once, and a listener may have begun the next.
    if (auto tween = tweens().to(*this, seconds, {{"volume", targetVolume}}, {.onComplete = finish}); tween->isActive())
        fadeTween_ = std::move(tween);
}

void SoundItem::destroy() {
    stop();
    playCompleted.disconnectAll();
    fadeCompleted.disconnectAll();
    loadEvents.disconnectAll();
}

void SoundItem::setVolume(double volume) {
    volume_ = limitVolume(volume);
    if (channel_)
        channel_->setVolume(volume_);
}

void SoundItem::mute() {
    // Muting twice must not save the silence in place of the volume.
    if (!muted_ || volume_ > 0)
        savedVolume_ = volume_;
    muted_ = true;
    setVolume(0);
}

void SoundItem::unmute() {
    muted_ = false;
    setVolume(savedVolume_);
}

double SoundItem::position() const {
    return channel_ ? channel_->position() * millisecondsPerSecond : position_;
}

double SoundItem::duration() const {
    return sound_ ? sound_->duration() * millisecondsPerSecond : 0;
}

void SoundItem::startChannel() {
    if (!sound_)
        return;
    channel_ = Mixer::current().play(sound_, {position_ / millisecondsPerSecond, loops_, volume_});
    channel_->completed.connect(this, &SoundItem::onPlayComplete);
}

void SoundItem::cancelFade() {
    if (fadeTween_)
        std::exchange(fadeTween_, nullptr)->kill();
}

void SoundItem::onPlayComplete() {
    stop();
    playCompleted.emit({SoundManagerEvent::SOUND_ITEM_PLAY_COMPLETE, share(this)});
}

void SoundItem::onLoadProgress(std::size_t loadedBytes, std::size_t totalBytes) {
    // The last step is announced with the duration, which only the whole file tells.
    if (loadedBytes < totalBytes) {
        const int percent = roundToInt(100.0 * double(loadedBytes) / double(totalBytes));
        loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_PROGRESS, share(this), 0, percent});
    }
}

void SoundItem::onLoaded(Result<std::shared_ptr<Sound>> sound) {
    isLoading_ = false;
    if (!sound) {
        report(sound.reason());
        stop();
        loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_ERROR});
        return;
    }
    sound_ = *sound;
    if (!paused_)
        startChannel();
    loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_PROGRESS, share(this), sound_->duration(), 100});
    loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_COMPLETE, share(this), sound_->duration()});
}

} // namespace kestrin
