#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/media/SampleTime.hpp"

#include <memory>
#include <string>

namespace kestrin {

/// A sound file in memory. It stays compressed, and is decoded piece by piece while it plays.
class Sound {
    struct Checked {};

public:
    /// Checks that the bytes hold playable sound, and measures it. Callable from any thread.
    static Result<std::shared_ptr<Sound>> decode(std::string bytes);
    /// The same for bytes that have another user: a video's sound track.
    static Result<std::shared_ptr<Sound>> decode(std::shared_ptr<const std::string> bytes);
    /// The same for the first part of a file that is still arriving, which holds less than its header gives.
    static Result<std::shared_ptr<Sound>> decodeBeginning(std::string bytes);

    Sound(Checked, std::shared_ptr<const std::string> bytes, double startTime, SampleTime length);

    /// In seconds.
    double duration() const { return toSeconds(length_); }
    /// Without the silence that an encoder adds at both ends.
    SampleTime length() const { return length_; }
    /// Where the first sample lies on the file's own clock, in seconds.
    double startTime() const { return startTime_; }
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }

private:
    static Result<std::shared_ptr<Sound>> check(std::shared_ptr<const std::string> bytes, bool isWhole);

    std::shared_ptr<const std::string> bytes_;
    double startTime_;
    SampleTime length_;
};

} // namespace kestrin
