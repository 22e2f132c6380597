/*
 * Wraps pixel memory in Cairo objects without copying it, to read from a bitmap or to paint on a
 * target.
 */
#include "runtime/render/Cairo.hpp"

#include "runtime/display/Bitmap.hpp"

namespace kestrin {

namespace {

CairoSurface wrap(std::uint32_t* pixels, const PixelRect& area, cairo_format_t format) {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels);
    return CairoSurface(cairo_image_surface_create_for_data(bytes, format, area.width, area.height, area.width * 4));
}

} // namespace

CairoSurface surfaceOf(const Bitmap& bitmap) {
    return wrap(const_cast<std::uint32_t*>(bitmap.pixels().data()), bitmap.rect(),
                bitmap.isTransparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24);
}

CairoContext makeContext(const PixelTarget& target, const Matrix& matrix) {
    // The context holds its own reference to the surface, so the temporary handle may go.
    CairoContext context(cairo_create(wrap(target.data, target.area, CAIRO_FORMAT_ARGB32).get()));
    // With the target's corner at x 100, what `matrix` puts at 130 lands in column 30.
    const cairo_matrix_t toTarget = toCairo(matrix.then(Matrix::translation(-target.area.x, -target.area.y)));
    cairo_set_matrix(context.get(), &toTarget);
    return context;
}

} // namespace kestrin
