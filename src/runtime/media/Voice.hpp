#pragma once

#include "runtime/media/MixClock.hpp"

#include <memory>
#include <span>

namespace kestrin {

class Sound;
class SoundDecoder;

/// The audio thread's half of a SoundChannel. Times are those of the MixClock.
class Voice {
public:
    /// Plays `runs` times from `first` to the sound's end.
    Voice(std::shared_ptr<const Sound> sound, SampleTime first, int runs);
    ~Voice();

    /// The place in the sound. These two are callable from any thread.
    SampleTime positionAt(SampleTime time) const;
    SampleTime endTime() const { return startAt_ + length_; }

    bool isScheduled() const { return startAt_ != never; }
    /// Starts and stops that have no time take place `now`, and none before `earliest`.
    void apply(const VoiceSettings& settings, SampleTime now, SampleTime earliest);

    /// Adds its sound to `samples`, which begin at `time`.
    void mixInto(std::span<float> samples, SampleTime time);
    /// Frees the decoder; another is opened if more is mixed.
    void rest();

    /// True once: when `time` has reached the end of a voice that was not stopped.
    bool takeCompletion(SampleTime time);
    SampleTime silentFrom() const;

private:
    void addWithGain(std::span<const float> source, std::span<float> target, SampleTime time);

    const std::shared_ptr<const Sound> sound_;
    const SampleTime first_;
    const SampleTime runLength_;
    const SampleTime length_;
    std::atomic<SampleTime> startAt_ = never;

    SampleTime stopAt_ = never;
    float volume_ = 0;
    float gain_ = 0;
    bool hasCompleted_ = false;
    std::unique_ptr<SoundDecoder> decoder_;
};

} // namespace kestrin
