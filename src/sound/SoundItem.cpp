/*
 * Plays one sound through a mixer channel, fed by the finished sound_ or, until that has arrived,
 * by stream_. load picks where the data comes from, and its outcomes meet in endLoad, which drops
 * the stream and announces success or failure. play opens a channel at position_, and pause saves
 * the position and lets the channel go, so channel_ is set only between the two. A fade animates
 * the declared "volume" field, and both a finished playback and a failed load go through stop
 * before listeners hear of them.
 */
#include "sound/SoundItem.hpp"

#include "events/SoundManagerEvent.hpp"
#include "runtime/core/EventLoop.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundStream.hpp"
#include "runtime/media/Volume.hpp"
#include "runtime/tween/TweenEngine.hpp"

#include <utility>

namespace kestrin {

namespace {

constexpr double millisecondsPerSecond = 1000;

} // namespace

SoundItem::SoundItem(std::string name, std::shared_ptr<const Sound> sound, bool muted)
    : name_(std::move(name)), sound_(std::move(sound)), muted_(muted), volume_(muted ? 0 : 1), savedVolume_(volume_) {
    // fade drives this field by name. Its setter is setVolume, so each step of a fade is limited
    // and reaches the channel that is playing.
    declareField(
        "volume", [this] { return Value(volume_); }, [this](const Value& value) { setVolume(value.toNumber()); });
}

void SoundItem::load(const std::string& address, double bufferTime, LoadQueue* fetchedBy) {
    const LoadItem* listed = fetchedBy ? fetchedBy->find(address) : nullptr;
    // The queue is done with this address. sound_ is set at once, so play already works, while the
    // posted endLoad announces the result only after the caller has finished, for instance after
    // SoundManager has enlisted the item.
    if (listed && (listed->sound || listed->status == LoadStatus::Failed)) {
        sound_ = listed->sound;
        EventLoop::current().post(whileAlive([this] { endLoad(sound_); }));
        return;
    }
    stream_ = std::make_shared<SoundStream>(toSampleTime(bufferTime / millisecondsPerSecond));
    if (listed) {
        awaited_ = listed->address;
        fetchedBy->loaded.connect(this, &SoundItem::takeFromQueue);
        fetchedBy->failed.connect(this, &SoundItem::takeFromQueue);
        return;
    }
    // A playback of the stream goes on with the whole sound, or ends without it, even after the item has gone.
    auto done = [stream = stream_, loaded = whileAlive(std::bind_front(&SoundItem::onLoaded, this))](
                    Result<std::shared_ptr<Sound>> sound) mutable {
        // The stream takes its copy first, because the next line moves the sound away.
        stream->finish(sound ? *sound : nullptr);
        loaded(std::move(sound));
    };
    Fetcher::current().fetchDecoded<std::shared_ptr<Sound>>(
        address, [](std::string bytes) { return Sound::decode(std::move(bytes)); }, std::move(done),
        whileAlive(std::bind_front(&SoundItem::onLoadProgress, this)),
        [stream = stream_](std::string_view soFar) { stream->arrive(soFar); });
}

void SoundItem::play(double startTime, int loops, double volume, bool resumeFade) {
    if (!paused_ || !(sound_ || stream_))
        return;
    // Must come before startChannel, which hands volume_ to the new channel.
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
    // position() asks the channel, so it is read before the channel is let go. A channel at 1.5
    // seconds leaves 1500 here.
    position_ = toInt(position());
    if (channel_)
        std::exchange(channel_, nullptr)->stop();
    if (pauseFade && fadeTween_)
        fadeTween_->pause();
}

// The fade is killed first, so that pause finds none to hold, and position_ is cleared last,
// because pause writes it.
void SoundItem::stop() {
    cancelFade();
    pause();
    position_ = 0;
}

void SoundItem::fade(double targetVolume, double seconds, bool stopAtEnd) {
    cancelFade();
    // With stopAtEnd the item is paused at position 0 before the event goes out, so a listener can
    // play it again at once.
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

// From volume 0.6 the first call saves 0.6 and sets 0. A second call finds the item muted at 0 and
// keeps the 0.6 for unmute.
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

// Goes on from position_, turned into seconds: 1500 becomes 1.5. The finished sound is preferred
// to the stream, and with neither nothing starts.
void SoundItem::startChannel() {
    const PlayOptions options{position_ / millisecondsPerSecond, loops_, volume_};
    if (sound_)
        channel_ = Mixer::current().play(sound_, options);
    else if (stream_)
        channel_ = Mixer::current().play(stream_, options);
    else
        return;
    channel_->completed.connect(this, &SoundItem::onPlayComplete);
}

void SoundItem::cancelFade() {
    if (fadeTween_)
        std::exchange(fadeTween_, nullptr)->kill();
}

// Stops before emitting, because play does nothing until paused_ is set. A listener can therefore
// start the sound again from its beginning.
void SoundItem::onPlayComplete() {
    stop();
    playCompleted.emit({SoundManagerEvent::SOUND_ITEM_PLAY_COMPLETE, share(this)});
}

// An unknown total of 0 also leaves at the first test, which keeps the division below from
// dividing by zero.
void SoundItem::onLoadProgress(std::size_t loadedBytes, std::size_t totalBytes) {
    // The last step is announced with the duration, which only the whole file tells.
    if (loadedBytes >= totalBytes || !stream_)
        return;
    const int percent = roundToInt(100.0 * double(loadedBytes) / double(totalBytes));
    // The whole lasts as long as its bytes take at the rate of the part that has been measured.
    const auto [measuredBytes, measuredLength] = stream_->measured();
    // In seconds, as the event carries it. If 100000 bytes measured 5 seconds, that is 20 bytes
    // per millisecond, so a file of 1000000 bytes is put at 50000 milliseconds, or 50 seconds.
    const double estimate =
        measuredLength > 0 ? double(totalBytes) / (double(measuredBytes) / (toSeconds(measuredLength) * 1000)) * 0.001
                           : 0;
    loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_PROGRESS, share(this), estimate, percent});
}

void SoundItem::onLoaded(Result<std::shared_ptr<Sound>> sound) {
    if (!sound)
        report(sound.reason());
    endLoad(sound ? *sound : nullptr);
}

// Called for each item the queue loads or fails, so others are passed over by address. Once
// endLoad has cleared stream_, the first test turns away later calls.
void SoundItem::takeFromQueue(const LoadItem& item) {
    if (!stream_ || item.address != awaited_)
        return;
    // The queue has named a failure already.
    stream_->finish(item.sound);
    endLoad(item.sound);
}

// Clearing stream_ marks the load as over, for onLoadProgress and takeFromQueue alike. A channel
// already playing the stream is left alone on success and stopped on failure. The error event
// carries no item.
void SoundItem::endLoad(std::shared_ptr<const Sound> sound) {
    stream_ = nullptr;
    if (!sound) {
        stop();
        loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_ERROR});
        return;
    }
    sound_ = std::move(sound);
    announceLoaded();
}

// The step to 100 percent comes before the completion. Both give the length in seconds, unlike
// duration(), which gives milliseconds.
void SoundItem::announceLoaded() {
    loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_PROGRESS, share(this), sound_->duration(), 100});
    loadEvents.emit({SoundManagerEvent::SOUND_ITEM_LOAD_COMPLETE, share(this), sound_->duration()});
}

} // namespace kestrin
