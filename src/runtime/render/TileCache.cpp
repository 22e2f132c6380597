/*
 * Paints a picture square by square on demand and keeps the results for later passes. Adding to a
 * list walks the grid, passes over squares that the list does not need, and paints a missing tile
 * only if the pass permits it. The tile side fixes both the grid and the map's keys, so a change
 * of side has to empty the cache.
 */
#include "runtime/render/TileCache.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

/// The origin lies in the middle of a tile, so that a small object takes just one, however it is anchored.
int tileStart(int coordinate, int side) {
    // The mask rounds down correctly only when the side is a power of two. With 256, coordinates
    // from -128 to 127 give -128, and 128 gives 128.
    return ((coordinate + side / 2) & -side) - side / 2;
}

} // namespace

TileCache::Tile::Tile(Raster pixels)
    : raster(std::move(pixels)), ink(raster.inkedArea()), isOpaque(raster.isOpaque(ink)) {
    if (ink.isEmpty())
        raster = {};
    else if (raster.repeatsFirstRow(ink))
        raster = raster.cropped({ink.x, ink.y, ink.width, 1});
}

PixelSource TileCache::Tile::source() const {
    PixelSource pixels = raster.source();
    // The one row that was kept serves the whole height of the ink, because a step of zero reads
    // it again for each row.
    if (pixels.area.height == 1)
        pixels = {pixels.data, {pixels.area.x, ink.y, pixels.area.width, ink.height}, 0};
    return pixels;
}

void TileCache::addTo(DrawList& list, const PixelRect& part, const Placing& placing, RenderPass& pass,
                      const Painter& paint, bool isQuick) {
    for (int y = tileStart(part.y, tileSide_); y < part.bottom(); y += tileSide_) {
        for (int x = tileStart(part.x, tileSide_); x < part.right(); x += tileSide_) {
            const PixelRect square{x, y, tileSide_, tileSide_};
            if (!list.needs(square.intersected(part).translated(placing.x, placing.y)))
                continue;
            auto found = tiles_.find({x, y});
            if (found == tiles_.end()) {
                // A refused tile is left out of the list and nothing is stored, so a later call
                // asks for it again.
                if (!pass.mayMakeTile(isQuick))
                    continue;
                found = tiles_.emplace(std::pair(x, y), paint(square)).first;
                pass.newCacheBytes += found->second.byteCount();
            }
            Tile& tile = found->second;
            tile.lastUse = pass.number;
            list.add(tile.source(), tile.ink.intersected(part), tile.isOpaque, placing);
        }
    }
}

void TileCache::suitTo(const PixelRect& bounds) {
    constexpr PixelRect largeTile{-usualSide, -usualSide, 2 * usualSide, 2 * usualSide};
    // Bounds from -256 up to 256 fit the one large tile around the origin; anything beyond gets
    // the usual side.
    const int side = largeTile.intersected(bounds) == bounds ? largeTile.width : usualSide;
    if (std::exchange(tileSide_, side) != side)
        clear();
}

void TileCache::invalidate(std::span<const PixelRect> areas) {
    if (areas.empty())
        return;
    std::erase_if(tiles_, [&](const auto& entry) {
        const PixelRect square{entry.first.first, entry.first.second, tileSide_, tileSide_};
        return std::ranges::any_of(areas, [&](const PixelRect& area) { return overlap(area, square); });
    });
}

PixelRect TileCache::squaresAround(const PixelRect& area) const {
    if (area.isEmpty())
        return {};
    const int left = tileStart(area.x, tileSide_);
    const int top = tileStart(area.y, tileSide_);
    // The right and bottom edges are exclusive. Without the -1, an area from 0 to 128 would also
    // claim the tile that starts at 128.
    return {left, top, tileStart(area.right() - 1, tileSide_) + tileSide_ - left,
            tileStart(area.bottom() - 1, tileSide_) + tileSide_ - top};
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
