#pragma once

#include "runtime/core/Geometry.hpp"

struct _cairo;

namespace kestrin {

class Bitmap;

/// What a display object paints its content on. The context is clipped to the area in need of paint, and its matrix
/// leads from the object's own space to the target's pixels. Opacity, tint, masks and filters are not the painter's
/// concern.
class Canvas {
public:
    Canvas(_cairo* context, bool isHighQuality) : context_(context), isHighQuality_(isHighQuality) {}

    _cairo* context() const { return context_; }
    Matrix matrix() const;
    /// In the object's own space. What lies outside it need not be painted, not even a hairline.
    Rect visibleArea() const;

    /// Paints a bitmap at the origin of the object's space. Upright, its edges fall on whole pixels.
    void drawBitmap(const Bitmap& bitmap, bool smoothing);

    /// Blends a ready-made raster in at whole pixels of the target, whatever the matrix: the fastest way to paint.
    void blit(const Bitmap& bitmap, int x, int y);

private:
    _cairo* context_;
    bool isHighQuality_;
};

} // namespace kestrin
