#include "game/map/TileLayer.hpp"

#include "game/map/TerrainGrid.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Image.hpp"

namespace kestrin {

TileLayer::TileLayer() {
    setCacheAsBitmap(true);
}

void TileLayer::newGrid(const Bitmap& picture, int cellSide) {
    removeGrid();
    if (cellSide != cellSide_)
        blitTerrain_.emplace(cellSide);
    cellSide_ = cellSide;

    constexpr int plainTileSide = cellsPerTile * TerrainGrid::plainCellSide;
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
    const auto& [area, picture, overlay] = tiles_[gx * gridY_ + gy];
    if (!overlay->bitmap())
        overlay->setBitmap(std::make_shared<Bitmap>(area.width, area.height));
    overlay->bitmap()->copyPixels(*blit, blit->rect(), cell.i * cellSide_ - area.x, cell.j * cellSide_ - area.y);
}

void TileLayer::paintPart(Bitmap& target, Point corner) const {
    for (const MapTile& tile : tiles_) {
        const PixelRect place = tile.area.translated(-toInt(corner.x), -toInt(corner.y));
        if (place.intersected(target.rect()).isEmpty())
            continue;
        target.copyPixels(*tile.picture, tile.picture->rect(), place.x, place.y);
        if (const auto& overlay = tile.overlay->bitmap())
            target.draw(*overlay, Matrix::translation(place.x, place.y), false);
    }
}

void TileLayer::addTile(const PixelRect& area, const Bitmap& mapPicture) {
    constexpr Argb paper = 0xFFFFFFFF;
    constexpr Argb beyondTheMap = 0xFF000000;
    const auto enlarged = [this](int length) { return length / TerrainGrid::plainCellSide * cellSide_; };
    const double scale = double(cellSide_) / TerrainGrid::plainCellSide;

    const auto picture = std::make_shared<Bitmap>(area.width, area.height, false, paper);
    picture->draw(mapPicture, Matrix::scaling(scale, scale).then(Matrix::translation(-area.x, -area.y)), false);
    picture->fillRect({enlarged(mapPicture.width()) - area.x, 0, area.width, area.height}, beyondTheMap);
    picture->fillRect({0, enlarged(mapPicture.height()) - area.y, area.width, area.height}, beyondTheMap);

    const auto tile = addNew<Container>();
    tile->setPosition({double(area.x), double(area.y)});
    tile->setCacheAsBitmap(true);
    tile->addNew<Image>(picture, false);
    tiles_.push_back({area, picture, tile->addNew<Image>()});
}

} // namespace kestrin
