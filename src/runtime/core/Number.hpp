#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kestrin {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// Reads a decimal, exponent or "0x" number between optional blanks. Blank text is 0, any other is not-a-number.
double parseNumber(std::string_view text);

/// The shortest text that reads back as the same number; "NaN", "Infinity" and "-Infinity" for the rest.
std::string formatNumber(double value);

/// Halves round upwards, also below zero.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// Cuts off the fraction. Safe for any input: not-a-number gives 0, and what is out of range the nearest int.
inline int toInt(double value) {
    constexpr double limit = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(value < -limit ? -limit : value > limit ? limit : value);
}

inline int roundToInt(double value) {
    return toInt(roundHalfUp(value));
}

/// 0xRRGGBB.
using Color = std::uint32_t;

inline Color toColor(double value) {
    return static_cast<Color>(toInt(std::fmod(value, 0x1000000))) & 0xFFFFFF;
}

} // namespace kestrin
