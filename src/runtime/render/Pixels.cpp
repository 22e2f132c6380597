/*
 * Works on rectangles of premultiplied 32-bit pixels: fill and blend hand the job to Pixman, while
 * copy and invert go through the rows themselves. Nothing here clips, so an area that leaves
 * either plane would touch memory outside it.
 */
#include "runtime/render/Pixels.hpp"

#include "runtime/core/Handle.hpp"

#include <algorithm>
#include <pixman.h>

namespace kestrin {

namespace {

using PixmanImage = Handle<pixman_image_t, pixman_image_unref>;

template <class Pixel>
PixmanImage wrap(const PixelPlane<Pixel>& plane, const PixelRect& area) {
    // Pixman has no read-only images, but never writes to a source.
    auto* corner = const_cast<std::uint32_t*>(plane.at(area.x, area.y));
    // Pixman counts the stride in bytes, rowStep counts pixels.
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height, corner, plane.rowStep * 4));
}

} // namespace

std::uint32_t unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255)
        return pixel;
    // Divides by alpha with rounding: in 0x80402010, red 64 gives (64 * 255 + 64) / 128 = 128. The
    // cap keeps a channel that exceeds its alpha from spilling into the next one.
    const auto channel = [&](int shift) {
        return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void fill(const PixelTarget& target, const PixelRect& area, std::uint32_t pixel) {
    pixman_fill(target.at(area.x, area.y), target.rowStep, 32, 0, 0, area.width, area.height, pixel);
}

void copy(const PixelTarget& target, const PixelSource& source, const PixelRect& area) {
    for (int y = area.y; y < area.bottom(); ++y)
        std::copy_n(source.at(area.x, y), area.width, target.at(area.x, y));
}

void blend(const PixelTarget& target, const PixelSource& source, const PixelRect& area, std::uint32_t opacity) {
    // The factor stretches a level to Pixman's 16 bits: 128 gives 32896, and 255 would give 65535.
    // Full opacity needs no mask.
    const pixman_color_t veil{0, 0, 0, static_cast<std::uint16_t>(opacity * 0x101)};
    const PixmanImage mask(opacity < 255 ? pixman_image_create_solid_fill(&veil) : nullptr);
    pixman_image_composite32(PIXMAN_OP_OVER, wrap(source, area).get(), mask.get(), wrap(target, area).get(), 0, 0, 0, 0,
                             0, 0, area.width, area.height);
}

void invert(const PixelTarget& target, const PixelSource& source, const PixelRect& area, std::uint32_t opacity) {
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::uint32_t* read = source.at(area.x, y);
        std::uint32_t* write = target.at(area.x, y);
        for (int x = 0; x < area.width; ++x) {
            // White at the target's own alpha, minus the colour: 0x80402010 becomes 0x80808080 -
            // 0x00402010 = 0x80406070. No channel borrows from its neighbour while none exceeds
            // the alpha.
            const std::uint32_t inverse = toPixel(0xFFFFFF, alphaOf(write[x])) - (write[x] & 0xFFFFFF);
            write[x] = mixPixels(write[x], inverse, scalePixel(alphaOf(read[x]), opacity));
        }
    }
}

} // namespace kestrin
