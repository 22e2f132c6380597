#include "runtime/library/Artwork.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/library/Drawing.hpp"
#include "runtime/library/RasterCache.hpp"
#include "runtime/render/Canvas.hpp"

#include <algorithm>
#include <cairo.h>

namespace kestrin {

namespace {

/// Up to this many pixels, art is placed to half a pixel; larger art is not worth four rasters.
constexpr double maxSmallPixels = 160 * 160;
/// Beyond this, only the part in need of paint is rasterised, and not kept.
constexpr double maxCachedPixels = 16'000'000;
/// A raster of about a tile is made no slower than other content of that size.
constexpr double maxQuickPixels = 256 * 256;

double snap(double value, double steps) {
    return roundHalfUp(value * steps) / steps;
}

bool isWorthCaching(const PixelRect& area) {
    return double(area.width) * area.height <= maxCachedPixels && Bitmap::isSensibleSize(area.width, area.height);
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// The nearest of a limited number of placements, so that art that moves and turns meets its rasters again.
Matrix snapPlacement(const Matrix& exact, const Rect& ink) {
    // A scale only loses its rounding noise. A turn may move the farthest point by an eighth of a pixel.
    const double reach = std::max({-ink.x, -ink.y, ink.right(), ink.bottom()});
    const double steps = isUpright(exact) ? 0x1p24 : std::exp2(std::ceil(std::log2(8 * reach)));
    const double size = ink.width * ink.height * std::abs(exact.a * exact.d - exact.b * exact.c);
    const double stepsPerPixel = size <= maxSmallPixels ? 2 : 1;
    return {snap(exact.a, steps), snap(exact.b, steps),          snap(exact.c, steps),
            snap(exact.d, steps), snap(exact.tx, stepsPerPixel), snap(exact.ty, stepsPerPixel)};
}

PixelRect areaInNeedOfPaint(const Canvas& canvas) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_save(canvas.context());
    cairo_identity_matrix(canvas.context());
    cairo_clip_extents(canvas.context(), &left, &top, &right, &bottom);
    cairo_restore(canvas.context());
    return PixelRect::around({left, top, right - left, bottom - top});
}

/// The placement less its whole pixels, by which the raster is shifted instead.
Matrix withinPixel(const Matrix& placement) {
    return placement.then(Matrix::translation(-std::floor(placement.tx), -std::floor(placement.ty)));
}

/// librsvg blurs unevenly under a turn, so art with filters is rasterised upright and the raster is turned.
Matrix uprightPlacement(const Matrix& exact) {
    constexpr double oversampling = 1.5;
    const double scale = snap(oversampling * std::max(std::hypot(exact.a, exact.b), std::hypot(exact.c, exact.d)), 64);
    return Matrix::scaling(scale, scale);
}

/// False when the upright raster would be too large.
bool paintTurnedRaster(Drawing& drawing, Canvas& canvas) {
    const Matrix upright = uprightPlacement(canvas.matrix());
    const double scale = upright.a;
    const PixelRect area = PixelRect::around(upright.bounds(drawing.inkBounds()));
    if (area.isEmpty() || !isWorthCaching(area))
        return false;
    const auto raster = RasterCache::shared().rasterOf(drawing, upright, area);
    cairo_save(canvas.context());
    cairo_scale(canvas.context(), 1 / scale, 1 / scale);
    cairo_translate(canvas.context(), area.x, area.y);
    canvas.drawBitmap(*raster, true);
    cairo_restore(canvas.context());
    return true;
}

} // namespace

Artwork::Artwork(std::shared_ptr<Drawing> drawing, std::optional<Rect> declaredBounds)
    : drawing_(std::move(drawing)), declaredBounds_(declaredBounds) {}

Rect Artwork::contentBounds() const {
    if (declaredBounds_)
        return *declaredBounds_;
    return drawing_ ? drawing_->bounds() : Rect();
}

Rect Artwork::inkBounds() const {
    return drawing_ ? drawing_->inkBounds() : Rect();
}

void Artwork::paintContent(Canvas& canvas) const {
    const Rect ink = inkBounds();
    if (ink.isEmpty())
        return;
    const Matrix placement = snapPlacement(canvas.matrix(), ink);
    const PixelRect whole = PixelRect::around(placement.bounds(ink));
    const PixelRect needed = whole.intersected(areaInNeedOfPaint(canvas));
    if (needed.isEmpty() || !placement.inverted())
        return;
    if (!isUpright(placement) && drawing_->hasFilters() && paintTurnedRaster(*drawing_, canvas))
        return;

    if (!isWorthCaching(whole)) {
        canvas.blit(*drawing_->rasterise(placement, needed), needed.x, needed.y);
        return;
    }
    const int shiftX = toInt(std::floor(placement.tx));
    const int shiftY = toInt(std::floor(placement.ty));
    const Matrix nearOrigin = withinPixel(placement);
    const PixelRect area = PixelRect::around(nearOrigin.bounds(ink));
    if (!area.isEmpty())
        canvas.blit(*RasterCache::shared().rasterOf(*drawing_, nearOrigin, area), area.x + shiftX, area.y + shiftY);
}

bool Artwork::isQuickToPaint(const Matrix& toPixels) const {
    const Rect ink = inkBounds();
    if (ink.isEmpty())
        return true;
    const Matrix placement = snapPlacement(toPixels, ink);
    if (!placement.inverted())
        return true;
    const auto isQuickWith = [&](const Matrix& rasterPlacement) {
        const PixelRect area = PixelRect::around(rasterPlacement.bounds(ink));
        return double(area.width) * area.height <= maxQuickPixels ||
               (isWorthCaching(area) && RasterCache::shared().has(*drawing_, rasterPlacement));
    };
    if (!isUpright(placement) && drawing_->hasFilters()) {
        const Matrix upright = uprightPlacement(toPixels);
        if (isWorthCaching(PixelRect::around(upright.bounds(ink))))
            return isQuickWith(upright);
    }
    return isQuickWith(withinPixel(placement));
}

bool Artwork::hitsContent(Point local) const {
    return drawing_ && drawing_->covers(local);
}

} // namespace kestrin
