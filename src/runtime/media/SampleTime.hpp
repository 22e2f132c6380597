#pragma once

#include "runtime/core/Number.hpp"

#include <algorithm>

namespace kestrin {

/// A time or a length, counted in pairs of a left and a right sample.
using SampleTime = std::int64_t;

inline constexpr int mixRate = 44100;
/// Later than anything, and still safe to add to.
inline constexpr SampleTime never = SampleTime{1} << 60;

/// Not-a-number and negative times give 0.
inline SampleTime toSampleTime(double seconds) {
    return seconds > 0 ? static_cast<SampleTime>(std::min(roundHalfUp(seconds * mixRate), double(never))) : 0;
}

inline double toSeconds(SampleTime time) {
    return double(time) / mixRate;
}

} // namespace kestrin
