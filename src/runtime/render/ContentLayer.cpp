#include "runtime/render/ContentLayer.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Cairo.hpp"
#include "runtime/render/Canvas.hpp"

namespace kestrin {

namespace {

/// Pixels by which antialiasing, hinting and hairlines may overstep an outline.
constexpr int fringe = 2;

/// A scale and its inverse, as when a picture is made to fit, seldom multiply to exactly 1.
bool isUnscaled(const Matrix& matrix) {
    return std::abs(matrix.a - 1) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d - 1) < 1e-6;
}

} // namespace

void ContentLayer::update(const Matrix& matrix, bool isAllChanged, std::span<const Rect> changedAreas,
                          std::vector<PixelRect>& damage) {
    isAllChanged = std::exchange(matrix_, matrix) != matrix || isAllChanged;
    const PixelRect before = std::exchange(bounds_, matrix.inverted() ? toPixels(object_.inkBounds()) : PixelRect{});
    if (isAllChanged) {
        cache_.clear();
        damage.insert(damage.end(), {before, bounds_});
        return;
    }
    std::vector<PixelRect> changed;
    for (const Rect& area : changedAreas)
        changed.push_back(toPixels(area));
    cache_.invalidate(changed);
    damage.insert(damage.end(), changed.begin(), changed.end());
    if (!object_.changesAlongRows())
        return;
    // What else lies in those rows of the tiles that are made again. A hinted outline may move by half a pixel.
    for (const PixelRect& area : changed) {
        const PixelRect tiles = cache_.squaresAround(area);
        const PixelRect rows = area.inflated(0, 1 - fringe);
        if (const PixelRect ink = inkWithin({tiles.x, rows.y, tiles.width, rows.height}); !ink.isEmpty())
            damage.push_back(ink);
    }
}

PixelRect ContentLayer::inkWithin(const PixelRect& area) const {
    const PixelRect part = bounds_.intersected(area);
    if (part.isEmpty() || object_.contentBitmap())
        return part;
    const Rect local = matrix_.inverted()->bounds(part.inflated(fringe, fringe).toRect());
    return toPixels(object_.inkWithin(local)).intersected(part);
}

void ContentLayer::addTo(DrawList& list, const PixelRect& clip, const Placing& placing, RenderPass& pass) {
    const PixelRect part = bounds_.intersected(clip);
    if (part.isEmpty())
        return;
    if (const Bitmap* bitmap = unscaledBitmap()) {
        list.add({bitmap->pixels().data(), bitmap->rect()}, part.intersected(bitmap->rect()), !bitmap->isTransparent(),
                 placing);
    } else {
        // Only making tiles ahead of need puts off what is slow to paint.
        const bool isQuick = !pass.budget || object_.isQuickToPaint(matrix_);
        cache_.addTo(
            list, part, placing, pass, [&](const PixelRect& square) { return paint(square, pass.isHighQuality); },
            isQuick);
    }
}

const Bitmap* ContentLayer::unscaledBitmap() const {
    return isUnscaled(matrix_) ? object_.contentBitmap() : nullptr;
}

PixelRect ContentLayer::toPixels(const Rect& area) const {
    if (area.isEmpty() || unscaledBitmap())
        return PixelRect::around(area);
    // Smoothing spreads each of a bitmap's pixels into its neighbours, however large they are shown.
    const double bleed = object_.contentBitmap() ? 1 : 0;
    return PixelRect::around(matrix_.bounds(area.inflated(bleed, bleed)).inflated(fringe, fringe));
}

Raster ContentLayer::paint(const PixelRect& square, bool isHighQuality) const {
    const PixelRect ink = inkWithin(square);
    if (ink.isEmpty())
        return {};
    // Sampling rounds from the raster's corner, which therefore must not shift as a bitmap fills up.
    Raster raster(object_.contentBitmap() ? toPixels(object_.contentBounds()).intersected(square) : ink);
    const CairoContext context = makeContext(raster.target(), matrix_);
    cairo_set_antialias(context.get(), isHighQuality ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_FAST);
    Canvas canvas(context.get(), isHighQuality);
    object_.paintContent(canvas);
    return raster;
}

} // namespace kestrin
