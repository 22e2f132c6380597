#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace kestrin {

class Raster;

/// A distance in whole pixels along each axis.
struct Reach {
    int x = 0;
    int y = 0;

    PixelRect around(const PixelRect& area) const { return area.isEmpty() ? area : area.inflated(x, y); }
};

/// How far from a pixel the filters can carry its effect.
Reach reachOf(const Filters& filters);

/// Whatever lies around the raster counts as transparent, and what spills over its edges is lost.
void applyFilters(Raster& raster, const Filters& filters);
void applyTint(Raster& raster, const Tint& tint);
/// The mask covers the same area as the raster.
void applyMask(Raster& raster, const Raster& mask);

} // namespace kestrin
