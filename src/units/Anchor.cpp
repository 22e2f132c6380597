/*
 * Lets the player drag a marker over the map while the game is held. A press starts the drag and
 * listens on the stage, each move places the marker and tells the owner through the callback, and
 * the release undoes what the press set up. endDrag is the one way out, for a release and for
 * disable alike.
 */
#include "units/Anchor.hpp"

#include "game/MapRoom.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/GameHold.hpp"
#include "utils/Library.hpp"

namespace kestrin {

Anchor::Anchor(MapRoom& room, std::string_view libraryID, std::function<void()> onMove)
    : marker(Library::getAsset(libraryID)), room_(room), onMove_(std::move(onMove)) {}

void Anchor::reset() {
    drop();
    marker->setScale(room_.mapScale);
    room_.units->addChild(marker);
}

void Anchor::enable() {
    marker->buttonMode = true;
    marker->on(Mouse::Down).connect(this, &Anchor::onMouseDown);
}

void Anchor::disable() {
    endDrag();
    marker->on(Mouse::Down).disconnect(this);
    fadeOut(0);
}

void Anchor::setAt(Point place) {
    isSet = true;
    marker->setPosition(place);
    marker->gotoAndStop(1);
    // Overwrites the marker's other tweens, or a fade still waiting out its delay would hide the
    // marker just set.
    tweens().to(*marker, 0, {{"autoAlpha", 1}}, {.overwrite = Overwrite::All});
}

void Anchor::fadeOut(double seconds, double delay) {
    tweens().to(*marker, seconds, {{"autoAlpha", 0}}, {.delay = delay, .overwrite = Overwrite::All});
}

void Anchor::drop() {
    isSet = false;
    fadeOut(0);
}

void Anchor::onMouseDown() {
    if (room_.isBomberSelected)
        return;
    isDragging_ = true;
    holdGame();
    room_.openMinimap();
    // The stage is listened to, not the marker, so the drag goes on when the pointer leaves the
    // marker.
    Stage::current().on(Mouse::Move).connect(this, &Anchor::onMouseMove);
    Stage::current().on(Mouse::Up).connect(this, &Anchor::onMouseUp);
}

void Anchor::onMouseMove() {
    moveToPointer();
    onMove_();
}

void Anchor::onMouseUp() {
    moveToPointer();
    tweens().set(*marker, {{"autoAlpha", 1}});
    endDrag();
    room_.hideUnitMenu();
}

void Anchor::endDrag() {
    // disable comes here without a drag too. Clearing the flag first lets each hold of the game be
    // released exactly once.
    if (!std::exchange(isDragging_, false))
        return;
    Stage::current().on(Mouse::Move).disconnect(this);
    Stage::current().on(Mouse::Up).disconnect(this);
    room_.closeMinimap();
    releaseGame();
}

/// The marker stays on the map: the helicopter would follow it out of the player's reach.
void Anchor::moveToPointer() {
    const Point pointer = room_.units->mousePosition();
    if (room_.terrain.cellAt(pointer))
        marker->setPosition(pointer);
}

} // namespace kestrin
