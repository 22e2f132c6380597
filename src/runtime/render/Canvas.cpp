/*
 * Paints bitmaps through a borrowed Cairo context and reports its matrix and clip to painters. The
 * matrix is read from the context each time, so changes made there directly count too. Both ways
 * of painting save the context's state and restore it, which keeps the caller's matrix and source.
 */
#include "runtime/render/Canvas.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Cairo.hpp"

#include <algorithm>

namespace kestrin {

namespace {

cairo_filter_t filterFor(const Matrix& matrix, bool isSmooth) {
    if (!isSmooth)
        return CAIRO_FILTER_NEAREST;
    // Bilinear sampling is many times faster, but below half size it skips pixels.
    const double scale = std::min(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    // The axis that shrinks more decides: scales of 0.4 and 1 give the slower filter.
    return scale >= 0.5 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD;
}

} // namespace

Matrix Canvas::matrix() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(context_, &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

Rect Canvas::visibleArea() const {
    // The margin is two target pixels in object units, half a unit at scale 4. A matrix without an
    // inverse counts as identity here.
    const Matrix toObject = matrix().inverted().value_or(Matrix{});
    const Rect margin = toObject.bounds({0, 0, 2, 2});
    Point low;
    Point high;
    cairo_clip_extents(context_, &low.x, &low.y, &high.x, &high.y);
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.inflated(margin.width, margin.height);
}

void Canvas::drawBitmap(const Bitmap& bitmap, bool smoothing) {
    const Matrix toPixels = matrix();
    cairo_save(context_);
    cairo_set_source_surface(context_, surfaceOf(bitmap).get(), 0, 0);
    // Repeating the border pixels keeps rounding and smoothing from letting transparency in at the
    // edges.
    cairo_pattern_set_extend(cairo_get_source(context_), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context_), filterFor(toPixels, smoothing && isHighQuality_));
    if (toPixels.b == 0 && toPixels.c == 0) {
        const Rect box = toPixels.bounds(bitmap.rect().toRect());
        const Point corner{roundHalfUp(box.x), roundHalfUp(box.y)};
        // The source keeps the matrix it was set under, so this affects only the rectangle. Edges
        // at 10.1 and 10.4 both round to 10; the minimum of 1 keeps such a sliver visible.
        cairo_identity_matrix(context_);
        cairo_rectangle(context_, corner.x, corner.y, std::max(roundHalfUp(box.right()) - corner.x, 1.0),
                        std::max(roundHalfUp(box.bottom()) - corner.y, 1.0));
    } else {
        cairo_rectangle(context_, 0, 0, bitmap.width(), bitmap.height());
    }
    cairo_fill(context_);
    cairo_restore(context_);
}

void Canvas::blit(const Bitmap& bitmap, int x, int y) {
    cairo_save(context_);
    cairo_identity_matrix(context_);
    cairo_set_source_surface(context_, surfaceOf(bitmap).get(), x, y);
    cairo_paint(context_);
    cairo_restore(context_);
}

} // namespace kestrin
