#pragma once

#include "runtime/core/Number.hpp"

#include <algorithm>

namespace kestrin::plugins {

/// Channel by channel; a ratio that overshoots stops at the ends of each channel.
inline Color mixColors(Color from, Color to, double ratio) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp(double(from >> shift & 0xFF), double(to >> shift & 0xFF), ratio);
        mixed |= static_cast<Color>(std::clamp(roundToInt(channel), 0, 0xFF)) << shift;
    }
    return mixed;
}

} // namespace kestrin::plugins
