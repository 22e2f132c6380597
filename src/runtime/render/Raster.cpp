/*
 * Allocates zeroed pixel blocks and scans them for ink, opacity and repeated rows. The scans read
 * straight from memory, so their areas must lie within the raster; only cropped cuts its area to
 * fit.
 */
#include "runtime/render/Raster.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// Gathers the unwanted bits of a whole row before looking at them, which lets the compiler take many pixels at once.
template <class Unwanted>
bool hasNoBits(const PixelSource& source, const PixelRect& area, Unwanted unwanted) {
    for (int y = area.y; y < area.bottom(); ++y) {
        std::uint32_t bits = 0;
        for (const std::uint32_t pixel : std::span(source.at(area.x, y), area.width))
            bits |= unwanted(pixel);
        if (bits != 0)
            return false;
    }
    return true;
}

} // namespace

Raster::Raster(const PixelRect& area) {
    // An empty area allocates nothing and leaves the raster as if made by default.
    if (area.isEmpty())
        return;
    area_ = area;
    pixels_.reset(static_cast<std::uint32_t*>(std::calloc(pixelCount(), sizeof(std::uint32_t))));
    if (!pixels_)
        throw std::bad_alloc();
}

PixelRect Raster::inkedArea() const {
    PixelRect ink = area_;
    while (!ink.isEmpty() && isBlank({ink.x, ink.bottom() - 1, ink.width, 1}))
        --ink.height;
    if (ink.isEmpty())
        return {};
    // Some ink is known to be left, so this loop and the next two end without a test for
    // emptiness. With ink in rows 3 and 4 of 10, the height has gone from 10 to 5; now y goes to 3
    // and the height to 2.
    for (; isBlank({ink.x, ink.y, ink.width, 1}); ++ink.y)
        --ink.height;
    for (; isBlank({ink.x, ink.y, 1, ink.height}); ++ink.x)
        --ink.width;
    while (isBlank({ink.right() - 1, ink.y, 1, ink.height}))
        --ink.width;
    return ink;
}

bool Raster::isOpaque(const PixelRect& area) const {
    // Inverting turns alpha 255 into 0, so a bit that is left marks a pixel that is not fully
    // opaque.
    return hasNoBits(source(), area, [](std::uint32_t pixel) { return alphaOf(~pixel); });
}

bool Raster::repeatsFirstRow(const PixelRect& area) const {
    const std::uint32_t* first = source().at(area.x, area.y);
    for (int y = area.y + 1; y < area.bottom(); ++y) {
        if (!std::equal(first, first + area.width, source().at(area.x, y)))
            return false;
    }
    return true;
}

Raster Raster::cropped(const PixelRect& area) const {
    Raster part(area.intersected(area_));
    copy(part.target(), source(), part.area());
    return part;
}

bool Raster::isBlank(const PixelRect& area) const {
    return hasNoBits(source(), area, [](std::uint32_t pixel) { return pixel; });
}

} // namespace kestrin
