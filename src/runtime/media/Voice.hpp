#pragma once

#include "runtime/media/MixClock.hpp"

#include <memory>
#include <span>

namespace kestrin {

class Sound;
class SoundDecoder;
class SoundStream;

/// The audio thread's half of a SoundChannel. Times are those of the MixClock.
class Voice {
public:
    /// Plays `runs` times from `first` to the sound's end.
    Voice(std::shared_ptr<const Sound> sound, SampleTime first, int runs);
    /// Plays a sound as it arrives. Whenever it has caught up with what has come it fades out and waits for the
    /// stream's buffer, and its place stands still meanwhile. Its length is unknown until the whole sound has come, or
    /// until it is clear that it never will.
    Voice(std::shared_ptr<const SoundStream> stream, SampleTime first, int runs);
    ~Voice();

    /// The place in the sound. These two are callable from any thread.
    SampleTime positionAt(SampleTime time) const;
    SampleTime endTime() const { return startAt_ + length_; }

    bool isScheduled() const { return startAt_ != never; }
    /// Starts and stops that have no time take place `now`, and none before `earliest`.
    void apply(const VoiceSettings& settings, SampleTime now, SampleTime earliest);

    /// Adds its sound to `samples`, which begin at `time`.
    void mixInto(std::span<float> samples, SampleTime time);
    /// Takes the place of `mixInto` where nothing is heard: a sound that is arriving still waits for its data.
    void pass(SampleTime time, SampleTime length);
    /// Frees the decoder; another is opened if more is mixed.
    void rest();

    /// True once: when `time` has reached the end of a voice that was not stopped.
    bool takeCompletion(SampleTime time);
    SampleTime silentFrom() const;

private:
    void measure(SampleTime soundLength);
    /// True once the stream has been replaced by its whole sound, after which the voice plays like any other.
    bool takeWholeSound();
    /// Mixes, or with no samples just follows, a sound that is still arriving.
    void followStream(std::span<float> samples, SampleTime time, SampleTime length);
    /// The level falls to nothing by `quietFrom`, as it does after a stop.
    void addWithGain(std::span<const float> source, std::span<float> target, SampleTime time,
                     SampleTime quietFrom = never);

    // The audio thread swaps the stream for its sound, and with it the lengths, which any thread may read.
    std::shared_ptr<const Sound> sound_;
    std::shared_ptr<const SoundStream> stream_;
    const int runs_;
    std::atomic<SampleTime> first_;
    std::atomic<SampleTime> runLength_ = never;
    std::atomic<SampleTime> length_ = never;
    std::atomic<SampleTime> startAt_ = never;
    /// How much it had played when it last waited for data. While it waits its start moves on, block by block, and
    /// the game asks about a moment that the audio thread may have passed: its place must not seem to go back.
    std::atomic<SampleTime> heldAfter_ = 0;
    bool isWaiting_ = true;

    SampleTime stopAt_ = never;
    float volume_ = 0;
    float gain_ = 0;
    bool hasCompleted_ = false;
    std::unique_ptr<SoundDecoder> decoder_;
};

} // namespace kestrin
