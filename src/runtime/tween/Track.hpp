#pragma once

#include <functional>
#include <string>

namespace kestrin {

/// Times closer than this are the same, so that sixty ticks of a sixtieth make a second.
inline constexpr double timeTolerance = 1e-9;

/// Where a tween stands in its run.
struct Phase {
    /// The part of the time that has passed: exactly 0 at the start and exactly 1 at the end.
    double fraction = 0;
    /// The part of the way that is done, after the curve. It may overshoot.
    double ratio = 0;
    double seconds = 0;
};

/// Animates one property of a tween's target.
struct Track {
    /// What tweens compete for: "autoAlpha" makes a track for "alpha", "scale" one for each axis.
    std::string property;
    std::function<void(const Phase&)> apply;
    bool takenOver = false;
};

} // namespace kestrin
