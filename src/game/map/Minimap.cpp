/*
 * Shows a magnified square of the map around the pointer in a top corner of the stage. Opening
 * picks the corner and freezes units and smoke in a snapshot; each update then changes corners if
 * the pointer has come too close, and repaints the square from the tiles and that snapshot.
 * Updates do nothing while it is hidden, so it has to be opened first.
 */
#include "game/map/Minimap.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "game/map/TileLayer.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "utils/Library.hpp"

namespace kestrin {

namespace {

constexpr double magnification = 1.5;
/// To the edges of the stage.
constexpr double margin = 30;
/// How far the snapshot reaches beyond the map.
constexpr int border = 50;
constexpr Argb paper = 0xFFFFFFFF;

} // namespace

Minimap::Minimap(const MapRoom& room, const TileLayer& tiles, const DisplayObject& smoke)
    : room_(room), tiles_(tiles), smoke_(smoke), picture_(addNew<Image>()), endPoint_(Library::getAsset("EndPoint")) {
    name = "minimap";
    endPoint_->name = "endPoint";
    // Added after the picture, so that the marker lies on top of it.
    addChild(endPoint_);
    mouseEnabled = false;
    mouseChildren = false;
    setVisible(false);
    setScale(magnification);
    setCacheAsBitmap(true);
    followMapScale();
}

void Minimap::followMapScale() {
    const double scale = room_.mapScale;
    const int side = toInt(room_.gridSize);
    picture_->setBitmap(std::make_shared<Bitmap>(side, side, false, paper));
    // Centres the picture on the origin, where the marker sits, so the marker covers the point
    // under the pointer. The painting code also derives its map corner from this position.
    picture_->setPosition({-side / 2.0, -side / 2.0});
    endPoint_->setScale(scale);
    endPoint_->setFilters({DropShadowFilter{.blurX = 4 * scale, .blurY = 4 * scale, .distance = 4 * scale}});
    setFilters({GlowFilter{.color = 0x000000, .blurX = 10 * scale, .blurY = 10 * scale, .strength = 2}});
}

void Minimap::open() {
    if (visible() || room_.terrain.cells().empty())
        return;
    const Point pointer = ostrel::stage->pointer * (1 / room_.mapScale);
    // Left is preferred; being clear of that corner in one direction is enough.
    position_ = pointer.x > width() + margin || pointer.y > height() + margin ? Side::Left : Side::Right;
    // A slide left over from an earlier opening would pull x away from the position set next.
    tweens().killTweensOf(*this);
    setPosition({dockX(position_), height() / 2 + margin});
    takeSnapshot();
    setVisible(true);
    update(1);
}

void Minimap::update(int markerFrame) {
    if (!visible())
        return;
    if (isPointerInCorner(position_)) {
        // The side changes at once, not when the slide ends, so later updates do not start the
        // same slide again.
        position_ = position_ == Side::Left ? Side::Right : Side::Left;
        tweens().to(*this, 1, {{"x", dockX(position_)}});
    }
    endPoint_->gotoAndStop(markerFrame);
    paintView();
}

void Minimap::close() {
    setVisible(false);
    snapshot_.reset();
}

// The origin is the centre, hence half the width. With a width of 150 on a stage of 800, the left
// dock is at 105 and the right one at 695.
double Minimap::dockX(Side side) const {
    const double inset = width() / 2 + margin;
    return side == Side::Left ? inset : ostrel::stage->stageWidth() - inset;
}

bool Minimap::isPointerInCorner(Side side) const {
    const Point pointer = ostrel::stage->pointer;
    const double fromEdge = side == Side::Left ? pointer.x : ostrel::stage->stageWidth() - pointer.x;
    return fromEdge < width() + margin && pointer.y < height() + margin;
}

void Minimap::takeSnapshot() {
    const int snapshotWidth = toInt(room_.terrainWidth) + 2 * border;
    const int snapshotHeight = toInt(room_.terrainHeight) + 2 * border;
    // Without a snapshot the view still works, but shows the tiles alone.
    if (!Bitmap::isSensibleSize(snapshotWidth, snapshotHeight))
        return;
    snapshot_ = std::make_shared<Bitmap>(snapshotWidth, snapshotHeight);
    snapshot_->draw(*room_.units, Matrix::translation(border, border));
    snapshot_->draw(smoke_, Matrix::translation(border, border));
}

void Minimap::paintView() {
    Bitmap& shown = *picture_->bitmap();
    const Point pointer = room_.mousePosition();
    // With a side of 100 and the pointer at (200.7, 120.2), the corner is (150, 70). The snapshot
    // starts 50 before the map, so it is drawn at (-200, -120), which brings map point (150, 70)
    // to the view's origin.
    const Point corner = Point{std::floor(pointer.x), std::floor(pointer.y)} + picture_->position();

    Bitmap view(shown.width(), shown.height(), false, paper);
    tiles_.paintPart(view, corner);
    if (snapshot_)
        view.draw(*snapshot_, Matrix::translation(-corner.x - border, -corner.y - border), false);
    // Copying what is already there causes no repaint.
    shown.copyPixels(view, view.rect(), 0, 0);
}

} // namespace kestrin
