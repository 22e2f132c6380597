#pragma once

#include "runtime/core/Handle.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/render/Pixels.hpp"

#include <cairo.h>

namespace kestrin {

class Bitmap;

using CairoContext = Handle<cairo_t, cairo_destroy>;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;
using CairoPattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

inline cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

inline void setSourceColor(cairo_t* context, Color color, double alpha = 1) {
    const auto [red, green, blue] = channelsOf(color);
    cairo_set_source_rgba(context, red, green, blue, alpha);
}

/// A surface to read the bitmap's pixels from; it must not outlive them.
CairoSurface surfaceOf(const Bitmap& bitmap);

/// A context that paints on the target, with `matrix` leading to the plane in which the target lies.
CairoContext makeContext(const PixelTarget& target, const Matrix& matrix = {});

} // namespace kestrin
