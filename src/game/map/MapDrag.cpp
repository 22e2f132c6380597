#include "game/map/MapDrag.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/core/Timer.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {

namespace {

/// A map that is smaller than the stage stays in its middle.
Rect limitsOf(const MapRoom& room) {
    const double spareWidth = room.mainWidth - room.terrainWidth;
    const double spareHeight = room.mainHeight - room.terrainHeight;
    return {spareWidth > 0 ? roundHalfUp(spareWidth / 2) : spareWidth,
            spareHeight > 0 ? roundHalfUp(spareHeight / 2) : spareHeight, std::max(-spareWidth, 0.0),
            std::max(-spareHeight, 0.0)};
}

} // namespace

void MapDrag::onMouseDownMainMap() {
    room_.hideUnitMenu();
    if (room_.isBomberSelected)
        return;
    isDragging_ = true;
    smokeTimer_.stop();
    room_.measureStage();
    ostrel::stage->on(Mouse::Up).connect(this, &MapDrag::onMouseUpMainMap);
    ostrel::stage->startDrag(room_, limitsOf(room_));
    tweens().pauseAll();
}

void MapDrag::onMouseUpMainMap() {
    letGo();
    // The player has chosen where to look, so a pan to a burning unit is called off.
    tweens().killTweensOf(room_);
    resumeTweens();
}

void MapDrag::interrupt() {
    if (!isDragging_)
        return;
    letGo();
    resumeTweens();
}

void MapDrag::letGo() {
    isDragging_ = false;
    ostrel::stage->on(Mouse::Up).disconnect(this);
    ostrel::stage->stopDrag();
}

void MapDrag::resumeTweens() {
    room_.setPosition({roundHalfUp(room_.x()), roundHalfUp(room_.y())});
    smokeTimer_.start();
    if (ostrel::globalPause)
        return;
    tweens().resumeAll();
    ostrel::isMapRoomActive = true;
}

} // namespace kestrin
