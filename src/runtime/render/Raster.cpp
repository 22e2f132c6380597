#include "runtime/render/Raster.hpp"

#include <algorithm>

namespace kestrin {

namespace {

template <class Test>
bool allPixels(const PixelSource& source, const PixelRect& area, Test test) {
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::uint32_t* row = source.at(area.x, y);
        if (!std::all_of(row, row + area.width, test))
            return false;
    }
    return true;
}

} // namespace

Raster::Raster(const PixelRect& area) {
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
    for (; isBlank({ink.x, ink.y, ink.width, 1}); ++ink.y)
        --ink.height;
    for (; isBlank({ink.x, ink.y, 1, ink.height}); ++ink.x)
        --ink.width;
    while (isBlank({ink.right() - 1, ink.y, 1, ink.height}))
        --ink.width;
    return ink;
}

bool Raster::isOpaque(const PixelRect& area) const {
    return allPixels(source(), area, [](std::uint32_t pixel) { return alphaOf(pixel) == 255; });
}

Raster Raster::cropped(const PixelRect& area) const {
    Raster part(area.intersected(area_));
    copy(part.target(), source(), part.area());
    return part;
}

bool Raster::isBlank(const PixelRect& area) const {
    return allPixels(source(), area, [](std::uint32_t pixel) { return pixel == 0; });
}

} // namespace kestrin
