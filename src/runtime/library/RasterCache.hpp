#pragma once

#include "runtime/core/Geometry.hpp"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>

namespace kestrin {

class Bitmap;
class Drawing;

/// The most recently used rasters of all drawings, within a budget of bytes.
class RasterCache {
public:
    explicit RasterCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    /// The one that library art is painted from.
    static RasterCache& shared();

    /// What `drawing.rasterise` gives. `area` must follow from the placement alone.
    std::shared_ptr<const Bitmap> rasterOf(Drawing& drawing, const Matrix& placement, const PixelRect& area);
    /// Whether `rasterOf` would give a raster at once, without making it.
    bool has(const Drawing& drawing, const Matrix& placement) const {
        return byKey_.contains(keyOf(drawing, placement));
    }

    std::size_t bytes() const { return bytes_; }

private:
    using Key = std::pair<std::uint64_t, std::array<double, 6>>;

    struct Entry {
        Key key;
        std::shared_ptr<const Bitmap> raster;
    };

    static Key keyOf(const Drawing& drawing, const Matrix& placement);
    void dropSurplusLargeRasters(std::uint64_t serial);
    void drop(std::list<Entry>::iterator entry);

    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    /// The most recently used comes first.
    std::list<Entry> entries_;
    std::map<Key, std::list<Entry>::iterator> byKey_;
};

} // namespace kestrin
