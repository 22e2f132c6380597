#pragma once

#include "runtime/render/TileCache.hpp"

namespace kestrin {

/// What an object shows of its own, as pixels at their final size. An unscaled bitmap is used as it is.
class ContentLayer {
public:
    explicit ContentLayer(const DisplayObject& object) : object_(object) {}

    /// Follows the object, adding the pixels that change to `damage`. `matrix` scales and turns but does not move.
    void update(const Matrix& matrix, bool isAllChanged, std::span<const Rect> changedAreas,
                std::vector<PixelRect>& damage);

    const PixelRect& bounds() const { return bounds_; }
    PixelRect inkWithin(const PixelRect& area) const;
    void addTo(DrawList& list, const PixelRect& clip, const Placing& placing, RenderPass& pass);

    TileCache& cache() { return cache_; }

private:
    const Bitmap* unscaledBitmap() const;
    PixelRect toPixels(const Rect& area) const;
    Raster paint(const PixelRect& square, bool isHighQuality) const;

    const DisplayObject& object_;
    Matrix matrix_;
    PixelRect bounds_;
    TileCache cache_;
};

} // namespace kestrin
