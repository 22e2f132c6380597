#pragma once

#include <algorithm>

namespace kestrin {

/// Brings any number into the range 0 to 1; not-a-number is silence.
inline double limitVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace kestrin
