/*
 * Shows the landscape as tiles of 20 by 20 cells and paints changed cells over them. newGrid cuts
 * the picture into tiles, and BlitIt copies a cell's look into the overlay of its tile, leaving
 * the picture beneath untouched. paintPart puts both together again on another bitmap. After
 * removeGrid the grid sizes are zero, which makes BlitIt return before it reaches a tile.
 */
#include "game/map/TileLayer.hpp"

#include "game/map/TerrainGrid.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Image.hpp"

namespace kestrin {

namespace {
constexpr int plainTileSide = TileLayer::cellsPerTile * TerrainGrid::plainCellSide;
}

TileLayer::TileLayer() {
    setCacheAsBitmap(true);
}

void TileLayer::newGrid(const Bitmap& picture, int cellSide) {
    removeGrid();
    // The looks depend on the cell side, so they are rebuilt only when it changes. The comparison
    // needs the old side, and addTile needs the new one, hence the assignment in between.
    if (cellSide != cellSide_)
        blitTerrain_.emplace(cellSide);
    cellSide_ = cellSide;

    // Rounds up, so a picture 250 pixels wide gets three tiles of 100.
    gridX_ = (picture.width() + plainTileSide - 1) / plainTileSide;
    gridY_ = (picture.height() + plainTileSide - 1) / plainTileSide;
    const int side = cellsPerTile * cellSide;
    for (int gx = 0; gx < gridX_; ++gx) {
        for (int gy = 0; gy < gridY_; ++gy)
            addTile({gx * side, gy * side, side, side}, picture);
    }
}

void TileLayer::removeGrid() {
    removeAllChildren();
    tiles_.clear();
    gridX_ = gridY_ = 0;
}

void TileLayer::BlitIt(const TerrainCell& cell, Look look, bool force) {
    if (!force && (cell.type == TerrainType::Road || cell.type == TerrainType::Gravel))
        return;
    const int gx = cell.i / cellsPerTile;
    const int gy = cell.j / cellsPerTile;
    if (gx >= gridX_ || gy >= gridY_)
        return;
    const Bitmap* blit = blitTerrain_->lookOf(cell, look);
    if (!blit)
        return;
    // Matches the column by column order in which newGrid adds tiles: with three tiles to a
    // column, gx = 2 and gy = 1 give index 7.
    const auto& [area, picture, overlay] = tiles_[gx * gridY_ + gy];
    if (!overlay->bitmap())
        overlay->setBitmap(std::make_shared<Bitmap>(area.width, area.height));
    // From map to tile coordinates: at a cell side of 10, column 47 lies in the tile that starts
    // at 400, so it is copied to x = 70.
    overlay->bitmap()->copyPixels(*blit, blit->rect(), cell.i * cellSide_ - area.x, cell.j * cellSide_ - area.y);
}

void TileLayer::paintPart(Bitmap& target, Point corner) const {
    for (const MapTile& tile : tiles_) {
        const PixelRect place = tile.area.translated(-toInt(corner.x), -toInt(corner.y));
        if (place.intersected(target.rect()).isEmpty())
            continue;
        const Matrix shift = Matrix::translation(place.x, place.y);
        // Scaling comes before the shift, which is already in target pixels. The overlay is drawn
        // at the map's scale and needs the shift alone.
        target.draw(*tile.picture, Matrix::scaling(scale(), scale()).then(shift), false);
        if (const auto& overlay = tile.overlay->bitmap())
            target.draw(*overlay, shift, false);
    }
}

void TileLayer::addTile(const PixelRect& area, const Bitmap& mapPicture) {
    constexpr Argb paper = 0xFFFFFFFF;
    constexpr Argb beyondTheMap = 0xFF000000;
    const int left = area.x / cellSide_ * TerrainGrid::plainCellSide;
    const int top = area.y / cellSide_ * TerrainGrid::plainCellSide;
    const auto picture = std::make_shared<Bitmap>(plainTileSide, plainTileSide, false, beyondTheMap);
    // White lies under the map's own area, so see-through parts of the picture look like paper;
    // the rest of an edge tile stays black.
    picture->fillRect(mapPicture.rect().translated(-left, -top), paper);
    picture->draw(mapPicture, Matrix::translation(-left, -top), false);

    const auto tile = addNew<Container>();
    tile->setPosition({double(area.x), double(area.y)});
    tile->setCacheAsBitmap(true);
    // The renderer enlarges a tile when it comes into view, which most of a large map never does.
    tile->addNew<Image>(picture, false)->setScale(scale());
    // Added after the picture, so the overlay lies on top of it.
    tiles_.push_back({area, picture, tile->addNew<Image>()});
}

double TileLayer::scale() const {
    return double(cellSide_) / TerrainGrid::plainCellSide;
}

} // namespace kestrin
