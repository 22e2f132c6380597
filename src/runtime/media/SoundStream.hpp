#pragma once

#include "runtime/media/ArrivingBytes.hpp"
#include "runtime/media/SampleTime.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

namespace kestrin {

class Sound;

/// A sound file that is still arriving. The transfer adds to it, the mixer plays as far as it has come, and the game
/// learns how long the part that has come lasts.
class SoundStream {
public:
    /// A play waits until `buffer` of sound lies ahead of it, whenever it has caught up with what has come.
    explicit SoundStream(SampleTime buffer);

    /// On the transferring thread, with all the bytes so far.
    void arrive(std::string_view soFar);
    /// On the game's thread: the whole sound once it has been checked, or null when the transfer or the check failed.
    void finish(std::shared_ptr<const Sound> whole);

    // The rest is callable from any thread.

    std::shared_ptr<const ArrivingBytes> bytes() const { return bytes_; }
    SampleTime buffer() const { return buffer_; }
    /// How far into the sound it may be decoded now: short of what has come, whose last frames may be incomplete.
    SampleTime playable() const { return playable_; }
    struct Measure {
        std::size_t bytes = 0;
        /// How long the sound in those first bytes lasts; 0 when they are too few to tell.
        SampleTime length = 0;
    };
    /// The latest measure of what has come.
    Measure measured() const;
    /// Where the first sample lies on the file's own clock, in seconds; known once anything is playable.
    double startTime() const { return startTime_; }

    bool hasEnded() const { return hasEnded_; }
    /// Null until it has ended well.
    const std::shared_ptr<const Sound>& whole() const;

private:
    void measure(std::string_view part);

    const std::shared_ptr<ArrivingBytes> bytes_;
    const SampleTime buffer_;
    // The transferring thread's.
    std::size_t measuredBytes_ = 0;

    std::atomic<SampleTime> playable_ = 0;
    mutable std::mutex mutex_;
    Measure measured_;
    std::atomic<double> startTime_ = 0;
    /// Set before `hasEnded_`, and never changed after it.
    std::shared_ptr<const Sound> whole_;
    std::atomic<bool> hasEnded_ = false;
};

} // namespace kestrin
