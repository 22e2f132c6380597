#include "runtime/render/TileCache.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr int tileSide = 256;

/// The origin lies in the middle of a tile, so that a small object takes just one, however it is anchored.
int tileStart(int coordinate) {
    return ((coordinate + tileSide / 2) & -tileSide) - tileSide / 2;
}

} // namespace

TileCache::Tile::Tile(Raster pixels)
    : raster(std::move(pixels)), ink(raster.inkedArea()), isOpaque(raster.isOpaque(ink)) {
    if (ink.isEmpty())
        raster = {};
}

void TileCache::addTo(DrawList& list, const PixelRect& part, const Placing& placing, RenderPass& pass,
                      const Painter& paint) {
    for (int y = tileStart(part.y); y < part.bottom(); y += tileSide) {
        for (int x = tileStart(part.x); x < part.right(); x += tileSide) {
            const PixelRect square{x, y, tileSide, tileSide};
            if (!list.needs(square.intersected(part).translated(placing.x, placing.y)))
                continue;
            auto found = tiles_.find({x, y});
            if (found == tiles_.end()) {
                found = tiles_.emplace(std::pair(x, y), paint(square)).first;
                pass.newCacheBytes += found->second.byteCount();
            }
            Tile& tile = found->second;
            tile.lastUse = pass.number;
            list.add(tile.raster.source(), tile.ink.intersected(part), tile.isOpaque, placing);
        }
    }
}

void TileCache::invalidate(std::span<const PixelRect> areas) {
    if (areas.empty())
        return;
    std::erase_if(tiles_, [&](const auto& entry) {
        const PixelRect square{entry.first.first, entry.first.second, tileSide, tileSide};
        return std::ranges::any_of(areas, [&](const PixelRect& area) { return overlap(area, square); });
    });
}

void TileCache::dropUnusedSince(std::uint64_t passNumber) {
    std::erase_if(tiles_, [&](const auto& entry) { return entry.second.lastUse < passNumber; });
}

std::size_t TileCache::byteCount() const {
    std::size_t total = 0;
    for (const auto& [corner, tile] : tiles_)
        total += tile.byteCount();
    return total;
}

} // namespace kestrin
