/*
 * Mixes one sound, whole or still arriving, into the blocks that the audio thread asks for. A
 * decoder reads on in sequence and each frame is scaled by a gain that glides towards its goal.
 * While a stream is set, mixing follows what has arrived; once the whole sound is there, it
 * replaces the stream and the ordinary path takes over. Start, lengths and place are atomic
 * because other threads ask for the position meanwhile.
 */
#include "runtime/media/Voice.hpp"

#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundDecoder.hpp"
#include "runtime/media/SoundStream.hpp"

#include <array>
#include <utility>

namespace kestrin {

namespace {

/// A sudden change of level clicks, so the whole way from 0 to 1 takes this long.
constexpr SampleTime rampLength = mixRate / 100;
constexpr SampleTime blockLength = 512;

} // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, SampleTime first, int runs)
    : sound_(std::move(sound)), runs_(runs), first_(first) {
    measure(sound_->length());
}

Voice::Voice(std::shared_ptr<const SoundStream> stream, SampleTime first, int runs)
    : stream_(std::move(stream)), runs_(runs), first_(first) {}

Voice::~Voice() = default;

void Voice::measure(SampleTime soundLength) {
    first_ = std::min<SampleTime>(first_, soundLength);
    runLength_ = soundLength - first_;
    // Every run begins at first_: a sound of 1000 from 200 gives runs of 800, and three of them
    // last 2400. The upper limit on the runs keeps the product from overflowing, and the added 1
    // avoids dividing by zero for an empty run.
    length_ = runLength_ * std::clamp<SampleTime>(runs_, 1, never / (runLength_ + 1) + 1);
}

SampleTime Voice::positionAt(SampleTime time) const {
    // The start is read first: a voice that waits stores its hold before it moves its start.
    const SampleTime sinceStart = time - startAt_;
    const SampleTime played = std::max<SampleTime>({sinceStart, heldAfter_, 0});
    // With first_ 200 and runs of 800, 1900 played is place 500. Past the end it stays at the
    // sound's end, and that test also keeps an empty run away from the remainder.
    return played < length_ ? first_ + played % runLength_ : first_ + runLength_;
}

void Voice::apply(const VoiceSettings& settings, SampleTime now, SampleTime earliest) {
    // The start is fixed by the first call; stop and volume are taken anew by each.
    if (!isScheduled())
        startAt_ = std::max(settings.startAt.value_or(now), earliest);
    stopAt_ = std::max(settings.stopAt.value_or(now), earliest);
    volume_ = static_cast<float>(settings.volume);
}

void Voice::mixInto(std::span<float> samples, SampleTime time) {
    if (stream_ && !takeWholeSound())
        return followStream(samples, time, std::ssize(samples) / 2);
    const SampleTime startAt = startAt_;
    const SampleTime end = std::min(time + std::ssize(samples) / 2, silentFrom());
    std::array<float, 2 * blockLength> block;

    for (SampleTime at = std::max(time, startAt); at < end;) {
        // A sound's own beginning keeps its attack; a start in the middle of a wave is faded in.
        if (at == startAt && first_ == 0)
            gain_ = volume_;
        const SampleTime inRun = (at - startAt) % runLength_;
        // Each run needs a decoder of its own, since one only reads on. After a rest it is opened
        // in the middle of the run.
        if (!decoder_ || inRun == 0)
            decoder_ = std::make_unique<SoundDecoder>(*sound_, first_ + inRun);

        // A block never crosses the end of a run, so the next one begins exactly where a new
        // decoder is due.
        const SampleTime length = std::min({end - at, runLength_ - inRun, blockLength});
        const auto decoded = std::span(block).first(2 * length);
        decoder_->read(decoded);
        addWithGain(decoded, samples.subspan(2 * (at - time)), at);
        at += length;
    }
}

void Voice::pass(SampleTime time, SampleTime length) {
    if (stream_ && !takeWholeSound())
        followStream({}, time, length);
    // The decoder would fall behind the time passed over, so the next mix opens one at the right
    // place.
    rest();
}

bool Voice::takeWholeSound() {
    if (!stream_->whole())
        return false;
    // The decoder reads on from the bytes that have now all come.
    sound_ = stream_->whole();
    measure(sound_->length());
    // The stream goes last, as whole() refers to a pointer inside it.
    stream_.reset();
    return true;
}

void Voice::followStream(std::span<float> samples, SampleTime time, SampleTime length) {
    const SampleTime end = std::min(time + length, silentFrom());
    std::array<float, 2 * blockLength> block;

    for (SampleTime at = std::max(time, SampleTime{startAt_}); at < end;) {
        const SampleTime startAt = startAt_;
        const SampleTime place = first_ + (at - startAt);
        const SampleTime ready = stream_->playable();
        // Waiting begins when nothing is left but ends only with a full buffer ahead. At place
        // 48000 with a buffer of 24000 it stops when 48000 is ready and goes on at 72000, instead
        // of stuttering with each small arrival.
        isWaiting_ = isWaiting_ ? ready < place + stream_->buffer() : ready <= place;
        if (isWaiting_ && stream_->hasEnded()) {
            // It never came whole, so it ends where what had come ends.
            rest();
            // The end time now equals this moment, so the voice completes here, without further
            // runs.
            runLength_ = place - first_;
            length_ = place - first_;
            return;
        }
        if (isWaiting_) {
            // The start moves by the rest of the block, so the place is the same at its end. The
            // hold is stored first: a reader that sees the new start must also find it, or the
            // place would jump back.
            heldAfter_ = place - first_;
            startAt_ = startAt + (end - at);
            return;
        }

        // Without samples the whole ready stretch is stepped over at once; with them it is cut to
        // the block buffer.
        SampleTime count = std::min(end - at, ready - place);
        if (!samples.empty()) {
            if (at == startAt && first_ == 0)
                gain_ = volume_;
            if (!decoder_)
                decoder_ = std::make_unique<SoundDecoder>(stream_->bytes(), stream_->startTime(), place);
            count = std::min(count, blockLength);
            const auto decoded = std::span(block).first(2 * count);
            decoder_->read(decoded);
            // Catching up with the data must not click.
            addWithGain(decoded, samples.subspan(2 * (at - time)), at, startAt + (ready - first_) - rampLength);
        }
        at += count;
    }
}

void Voice::addWithGain(std::span<const float> source, std::span<float> target, SampleTime time, SampleTime quietFrom) {
    constexpr float step = 1.f / rampLength;
    const SampleTime until = std::min(stopAt_, quietFrom);
    for (std::size_t left = 0; left < source.size(); left += 2, ++time) {
        // The gain moves by at most one step per frame and carries over between blocks. From 0 to
        // a volume of 0.5 takes half of rampLength.
        gain_ = std::clamp(time < until ? volume_ : 0.f, gain_ - step, gain_ + step);
        target[left] += source[left] * gain_;
        target[left + 1] += source[left + 1] * gain_;
    }
}

void Voice::rest() {
    decoder_.reset();
}

bool Voice::takeCompletion(SampleTime time) {
    // The flag is exchanged last, so it is used up only when the end has really been reached.
    return stopAt_ == never && time >= endTime() && !std::exchange(hasCompleted_, true);
}

SampleTime Voice::silentFrom() const {
    // A stop at or before the start means nothing is heard at all; a later one leaves room for the
    // fade, unless the sound ends sooner.
    return stopAt_ <= startAt_ ? stopAt_ : std::min(endTime(), stopAt_ + rampLength);
}

} // namespace kestrin
