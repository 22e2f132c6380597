#pragma once

#include "game/map/BlitCache.hpp"
#include "runtime/display/Container.hpp"

namespace kestrin {

class Image;

/// The landscape: the map's picture cut into square tiles, each under an overlay that shows the cells that have
/// changed.
class TileLayer : public Container {
public:
    static constexpr int cellsPerTile = 20;

    TileLayer();

    /// Replaces the tiles by those of a picture of map scale 1, enlarged so that a cell has that side in pixels.
    void newGrid(const Bitmap& picture, int cellSide);
    void removeGrid();

    /// Roads and gravel keep their picture unless it is forced.
    void BlitIt(const TerrainCell& cell, Look look = Look::Own, bool force = false);

    /// Paints the part of the map whose top left corner is `corner` over the target.
    void paintPart(Bitmap& target, Point corner) const;

private:
    struct MapTile {
        PixelRect area;
        /// At map scale 1.
        std::shared_ptr<Bitmap> picture;
        /// Gets its bitmap when the first of its cells changes.
        std::shared_ptr<Image> overlay;
    };

    void addTile(const PixelRect& area, const Bitmap& mapPicture);
    double scale() const;

    std::optional<BlitCache> blitTerrain_;
    /// Column by column.
    std::vector<MapTile> tiles_;
    int gridX_ = 0;
    int gridY_ = 0;
    int cellSide_ = 0;
};

} // namespace kestrin
