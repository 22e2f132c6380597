#pragma once

#include "runtime/render/DrawList.hpp"
#include "runtime/render/Raster.hpp"
#include "runtime/render/RenderPass.hpp"

#include <map>

namespace kestrin {

/// A picture of any size, kept as square tiles that are made when first seen. So a map-wide drawing costs memory and
/// time only where it has ink on the screen, and a small change spoils only the tiles that it touches.
class TileCache {
public:
    /// Gives the pixels within one tile's square; they may cover less of it.
    using Painter = std::function<Raster(const PixelRect& square)>;

    /// Adds `part` of the picture to the list. `isQuick` tells whether the painter gives its tiles without delay.
    void addTo(DrawList& list, const PixelRect& part, const Placing& placing, RenderPass& pass, const Painter& paint,
               bool isQuick = true);

    /// Makes one larger tile serve where that can hold the whole picture: filters paint a margin around every tile.
    void suitTo(const PixelRect& bounds);
    void invalidate(std::span<const PixelRect> areas);
    /// The squares of the tiles that an area touches, as one rectangle.
    PixelRect squaresAround(const PixelRect& area) const;
    void clear() { tiles_.clear(); }
    void dropUnusedSince(std::uint64_t passNumber);
    std::size_t byteCount() const;

private:
    struct Tile {
        explicit Tile(Raster pixels);
        std::size_t byteCount() const { return sizeof(Tile) + raster.pixelCount() * sizeof(std::uint32_t); }

        PixelSource source() const;

        /// Just the first row of the ink where all its rows are alike, as they are inside panels and veils.
        Raster raster;
        PixelRect ink;
        bool isOpaque;
        std::uint64_t lastUse = 0;
    };

    static constexpr int usualSide = 256;

    int tileSide_ = usualSide;
    /// By the corner of the square.
    std::map<std::pair<int, int>, Tile> tiles_;
};

} // namespace kestrin
