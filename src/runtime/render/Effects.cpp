/*
 * Changes a raster in place by filters, tint or mask, on pixels whose colours are already
 * multiplied by their opacity. Shadows, glows and bevels first take a blurred copy of the raster's
 * opacity and then look up the paint for its levels in a palette, so the raster can be overwritten
 * as they go. Filters run in order, each on the result of the one before, which is why `reachOf`
 * adds up their reaches.
 */
#include "runtime/render/Effects.hpp"

#include "runtime/render/BoxBlur.hpp"
#include "runtime/render/Raster.hpp"

#include <algorithm>

namespace kestrin {

namespace {

BoxBlur blurOf(const auto& filter) {
    return {filter.blurX, filter.blurY, filter.quality};
}

// Turns a vector of the filter's distance by its angle: 4 at 180 degrees gives (-4, 0). A filter
// without a distance has no offset. The limit also bounds the border of a silhouette.
Reach offsetOf(const auto& filter) {
    if constexpr (requires { filter.distance; }) {
        constexpr int limit = 255;
        const Point offset = Matrix::rotation(toRadians(filter.angle)).apply({filter.distance, 0});
        return {std::clamp(roundToInt(offset.x), -limit, limit), std::clamp(roundToInt(offset.y), -limit, limit)};
    }
    return {};
}

/// A raster's opacity alone, blurred, with an empty border that is wide enough to read it at an offset.
class Silhouette {
public:
    // Levels start at 0, which leaves the border empty; blurring after the copy lets opacity
    // spread into it.
    Silhouette(const Raster& raster, const BoxBlur& blur, Reach offset)
        : plane_{nullptr, raster.area().inflated(std::abs(offset.x), std::abs(offset.y))},
          levels_(std::size_t(plane_.area.width) * plane_.area.height) {
        plane_.data = levels_.data();
        const PixelRect& area = raster.area();
        for (int y = area.y; y < area.bottom(); ++y) {
            const std::uint32_t* row = raster.source().at(area.x, y);
            std::transform(row, row + area.width, plane_.at(area.x, y), [](auto pixel) { return alphaOf(pixel); });
        }
        blur.apply(plane_.data, plane_.area.width, plane_.area.height, 1);
    }

    const std::uint8_t* at(int x, int y) const { return plane_.at(x, y); }

private:
    // Has to stay ahead of `levels_`, whose size is computed from this area.
    PixelPlane<std::uint8_t> plane_;
    std::vector<std::uint8_t> levels_;
};

/// The paint that a filter lays on for each level of a silhouette.
using Palette = std::array<std::uint32_t, 256>;

Palette makePalette(Color color, double alpha, double strength) {
    Palette palette;
    for (std::size_t level = 0; level < palette.size(); ++level)
        palette[level] = toPixel(color, toLevel(toFraction(double(level) / 255 * strength) * alpha));
    return palette;
}

/// Paints over a pixel without changing its opacity.
std::uint32_t paintedAtop(std::uint32_t pixel, std::uint32_t paint) {
    // A pixel of opacity 200 under paint of opacity 51 keeps 160 and gains 40, which is 200 again.
    return scalePixel(pixel, 255 - alphaOf(paint)) + scalePixel(paint, alphaOf(pixel));
}

void apply(Raster& raster, const BlurFilter& filter) {
    const PixelRect& area = raster.area();
    // All four bytes get the same weights, so blurring cannot make a colour exceed its opacity.
    blurOf(filter).apply(reinterpret_cast<std::uint8_t*>(raster.pixels().data()), area.width, area.height, 4);
}

/// A glow is a shadow that falls straight behind its object.
void apply(Raster& raster, const auto& shadow) {
    const Reach offset = offsetOf(shadow);
    const Silhouette silhouette(raster, blurOf(shadow), offset);
    const Palette palette = makePalette(shadow.color, shadow.alpha, shadow.strength);
    const std::uint32_t* const paints = palette.data();
    const PixelRect area = raster.area();
    for (int y = area.y; y < area.bottom(); ++y) {
        std::uint32_t* row = raster.target().at(area.x, y);
        // The shadow falls by the offset, so a pixel looks back by it: with offset 3, x 10 takes
        // the level at 7.
        const std::uint8_t* levels = silhouette.at(area.x - offset.x, y - offset.y);
        for (int x = 0; x < area.width; ++x) {
            // An inner shadow is strongest where the silhouette is thin, hence 255 minus the
            // level. An outer one goes behind the object and fills only the opacity that a pixel
            // leaves free, so the sum cannot overflow a channel.
            if (shadow.inner && row[x] != 0)
                row[x] = paintedAtop(row[x], paints[255 - levels[x]]);
            else if (!shadow.inner && levels[x] != 0)
                row[x] += scalePixel(paints[levels[x]], 255 - alphaOf(row[x]));
        }
    }
}

void apply(Raster& raster, const BevelFilter& bevel) {
    const Reach offset = offsetOf(bevel);
    const Silhouette silhouette(raster, blurOf(bevel), offset);
    const Palette light = makePalette(bevel.highlightColor, bevel.highlightAlpha, bevel.strength);
    const Palette shade = makePalette(bevel.shadowColor, bevel.shadowAlpha, bevel.strength);
    const PixelRect area = raster.area();
    for (int y = area.y; y < area.bottom(); ++y) {
        std::uint32_t* row = raster.target().at(area.x, y);
        const std::uint8_t* awayFromLight = silhouette.at(area.x + offset.x, y + offset.y);
        const std::uint8_t* towardsLight = silhouette.at(area.x - offset.x, y - offset.y);
        for (int x = 0; x < area.width; ++x) {
            // Levels of 200 and 60 give a slope of 140 and the highlight; swapped, they give the
            // shade. Where both are equal the pixel keeps its colour, and transparent pixels stay
            // transparent.
            if (const int slope = awayFromLight[x] - towardsLight[x]; slope != 0)
                row[x] = paintedAtop(row[x], slope > 0 ? light[slope] : shade[-slope]);
        }
    }
}

} // namespace

Reach reachOf(const Filters& filters) {
    Reach total;
    const auto add = [&](const auto& filter) {
        const BoxBlur blur = blurOf(filter);
        const Reach offset = offsetOf(filter);
        // A blur 5 wide in 2 passes reaches 4 pixels; an offset of 3 makes it 7.
        total.x += blur.reachX() + std::abs(offset.x);
        total.y += blur.reachY() + std::abs(offset.y);
    };
    for (const Filter& filter : filters)
        std::visit(add, filter);
    // Every tile is painted with a margin this wide, so there has to be an end to it.
    constexpr int limit = 512;
    return {std::min(total.x, limit), std::min(total.y, limit)};
}

void applyFilters(Raster& raster, const Filters& filters) {
    for (const Filter& filter : filters)
        std::visit([&](const auto& each) { apply(raster, each); }, filter);
}

void applyTint(Raster& raster, const Tint& tint) {
    const std::uint32_t paint = toPixel(tint.color, toLevel(tint.amount));
    // Transparent paint would leave the pixels as they are.
    if (paint == 0)
        return;
    for (std::uint32_t& pixel : raster.pixels())
        pixel = paintedAtop(pixel, paint);
}

void applyMask(Raster& raster, const Raster& mask) {
    // Both rasters are walked in step without regard to coordinates, so a smaller mask would be
    // read past its end. Only the mask's opacity counts, not its colour.
    const std::uint32_t* veil = mask.source().data;
    for (std::uint32_t& pixel : raster.pixels())
        pixel = scalePixel(pixel, alphaOf(*veil++));
}

} // namespace kestrin
