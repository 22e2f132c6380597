#pragma once

#include "runtime/core/Result.hpp"

#include <cstdint>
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

    Sound(Checked, std::shared_ptr<const std::string> bytes, std::int64_t frameCount);

    /// In seconds.
    double duration() const;
    /// The length at the mixer's sample rate, without the silence that an encoder adds at both ends.
    std::int64_t frameCount() const { return frameCount_; }
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }

private:
    std::shared_ptr<const std::string> bytes_;
    std::int64_t frameCount_;
};

} // namespace kestrin
