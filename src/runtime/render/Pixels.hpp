#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"

#include <array>
#include <cstdint>

namespace kestrin {

/// Premultiplied pixels, row by row, that cover `area` of some plane.
template <class Pixel>
struct PixelPlane {
    Pixel* data = nullptr;
    PixelRect area;
    /// 0 makes one row stand for all of them.
    int rowStep = area.width;

    Pixel* at(int x, int y) const { return data + std::ptrdiff_t{y - area.y} * rowStep + (x - area.x); }
    PixelPlane translated(int dx, int dy) const { return {data, area.translated(dx, dy), rowStep}; }
};

using PixelSource = PixelPlane<const std::uint32_t>;
using PixelTarget = PixelPlane<std::uint32_t>;

inline bool overlap(const PixelRect& one, const PixelRect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

/// Limits a number to the range from 0 to 1; not-a-number gives 0.
inline double toFraction(double value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// A fraction as a level from 0 to 255.
inline std::uint32_t toLevel(double fraction) {
    return static_cast<std::uint32_t>(toFraction(fraction) * 255 + 0.5);
}

inline std::array<double, 3> channelsOf(Color color) {
    return {(color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0};
}

/// Multiplies all four channels by level / 255, two at a time.
inline std::uint32_t scalePixel(std::uint32_t pixel, std::uint32_t level) {
    constexpr std::uint32_t lanes = 0x00FF00FF;
    const std::uint32_t low = (pixel & lanes) * level + 0x00800080;
    const std::uint32_t high = (pixel >> 8 & lanes) * level + 0x00800080;
    return ((low + (low >> 8 & lanes)) >> 8 & lanes) | ((high + (high >> 8 & lanes)) & ~lanes);
}

inline std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

/// Goes from `pixel` at level 0 to `other` at level 255.
inline std::uint32_t mixPixels(std::uint32_t pixel, std::uint32_t other, std::uint32_t level) {
    return scalePixel(pixel, 255 - level) + scalePixel(other, level);
}

/// A colour at a level of opacity, premultiplied.
inline std::uint32_t toPixel(Color color, std::uint32_t alpha) {
    return scalePixel(color | 0xFF000000, alpha);
}

inline std::uint32_t premultiply(std::uint32_t argb) {
    return toPixel(argb, alphaOf(argb));
}

std::uint32_t unpremultiply(std::uint32_t pixel);

// Each of these works on an area that lies within both planes. Opacities are levels from 0 to 255.
void fill(const PixelTarget& target, const PixelRect& area, std::uint32_t pixel);
void copy(const PixelTarget& target, const PixelSource& source, const PixelRect& area);
void blend(const PixelTarget& target, const PixelSource& source, const PixelRect& area, std::uint32_t opacity);
/// Inverts the target's colours as far as the source is opaque.
void invert(const PixelTarget& target, const PixelSource& source, const PixelRect& area, std::uint32_t opacity);

} // namespace kestrin
