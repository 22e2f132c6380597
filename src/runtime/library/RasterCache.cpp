/*
 * Keeps finished pixels of library art so that painting the same drawing with the same placement
 * again costs a lookup. A list holds the rasters in order of use and a map finds them by key; both
 * always hold the same entries, and the byte count is their sum.
 */
#include "runtime/library/RasterCache.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/library/Drawing.hpp"

namespace kestrin {

namespace {

constexpr std::size_t sharedBudget = std::size_t{32} << 20;
constexpr int maxLargeRastersPerDrawing = 4;

std::size_t bytesOf(const Bitmap& raster) {
    return raster.pixels().size_bytes();
}

bool isLarge(const Bitmap& raster) {
    return bytesOf(raster) > std::size_t{1} << 20;
}

} // namespace

RasterCache& RasterCache::shared() {
    static RasterCache cache(sharedBudget);
    return cache;
}

RasterCache::Key RasterCache::keyOf(const Drawing& drawing, const Matrix& placement) {
    const auto& [a, b, c, d, tx, ty] = placement;
    return {drawing.serial(), {a, b, c, d, tx, ty}};
}

std::shared_ptr<const Bitmap> RasterCache::rasterOf(Drawing& drawing, const Matrix& placement, const PixelRect& area) {
    const Key key = keyOf(drawing, placement);
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        // Splicing moves the node without invalidating its iterator, so the map needs no update.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->raster;
    }

    const auto raster = drawing.rasterise(placement, area);
    entries_.push_front({key, raster});
    byKey_.emplace(key, entries_.begin());
    bytes_ += bytesOf(*raster);
    if (isLarge(*raster))
        dropSurplusLargeRasters(drawing.serial());
    // A raster bigger than the whole budget evicts even itself, but the caller still gets it
    // through `raster`.
    while (bytes_ > maxBytes_)
        drop(std::prev(entries_.end()));
    return raster;
}

/// Resizing the window leaves a trail of backdrops that nobody will ask for again; they must not crowd out the rest.
void RasterCache::dropSurplusLargeRasters(std::uint64_t serial) {
    int count = 0;
    // The newest come first, so the ones past the limit are the longest unused. `next` moves on
    // before the drop invalidates `entry`.
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto entry = next++;
        if (entry->key.first == serial && isLarge(*entry->raster) && ++count > maxLargeRastersPerDrawing)
            drop(entry);
    }
}

void RasterCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= bytesOf(*entry->raster);
    // The key lives in the list node, so the node must go last.
    byKey_.erase(entry->key);
    entries_.erase(entry);
}

} // namespace kestrin
