#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Result.hpp"

#include <memory>
#include <string>

namespace kestrin {

class Sound;

/// A video file in memory. Like a Sound it stays compressed until it is played.
struct Movie {
    /// Checks that the bytes hold a playable video, and measures it. Callable from any thread.
    static Result<Movie> decode(std::string bytes);

    std::shared_ptr<const std::string> bytes;
    /// Null for a silent film, and for one whose sound cannot be played.
    std::shared_ptr<const Sound> sound;
    /// Width and height in square pixels.
    Point size;
    /// Where it begins on the file's own clock, and how long the longer of pictures and sound goes on, in seconds.
    double startTime = 0;
    double duration = 0;
};

} // namespace kestrin
