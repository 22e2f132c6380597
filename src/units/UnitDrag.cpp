/*
 * Turns a pointer drag into a path and sets the unit moving along it. A press connects the pointer
 * handlers; each frame then checks whether the pointer has entered another cell, and if so a step
 * adds points to the path. The release closes the path at the end point, starts the tween and lets
 * go of the game. Reaching a limit on length triggers that same release from within a step.
 */
#include "game/MapRoom.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/GameHold.hpp"
#include "units/Unit.hpp"

namespace kestrin {

void Unit::onMouseDownUnit() {
    if (!mapRoom->isBomberSelected)
        beginDrag();
}

void Unit::onMouseDownEndPoint() {
    if (mapRoom->isBomberSelected)
        return;
    // Unlike beginDrag, this keeps the present path, so that the drag continues from its last
    // point.
    mapRoom->openMinimap();
    kestrin::tweens().pauseAll();
    listenToPointer();
    mapRoom->hideUnitMenu();
}

void Unit::beginDrag(const std::vector<Point>& laid) {
    holdGame();
    toggleState = true;
    clearDots();
    replacePath(laid);
    // Follows replacePath, which may have moved the unit to the end of the laid points.
    endPoint->setPosition(position());
    showEndPoint(true);
    listenToPointer();
}

void Unit::listenToPointer() {
    isDragging_ = true;
    Stage::current().on(Mouse::Up).connect(this, &Unit::onMouseUpStage);
    Stage::current().enterFrame.connect(this, &Unit::onEnterFrameStage);
    mapRoom->on(Mouse::Move).connect(this, &Unit::onMouseMoveStage);
}

void Unit::endDrag() {
    // Disabling calls this whether or not a drag is on. Clearing the flag at once makes a repeated
    // call harmless.
    if (!std::exchange(isDragging_, false))
        return;
    Stage::current().on(Mouse::Up).disconnect(this, &Unit::onMouseUpStage);
    Stage::current().enterFrame.disconnect(this, &Unit::onEnterFrameStage);
    mapRoom->on(Mouse::Move).disconnect(this, &Unit::onMouseMoveStage);
    mapRoom->closeMinimap();
    releaseGame();
}

void Unit::onMouseMoveStage() {
    if (std::exchange(toggleState, false))
        mapRoom->openMinimap();
}

void Unit::onEnterFrameStage() {
    TerrainCell* cell = mapRoom->terrain.cellAt(pointerOnMap());
    // Until the pointer has moved, the press may still be a tap, so no step is taken.
    if (toggleState || !cell || endPointTerrain_ == cell)
        return;
    endPointTerrain_ = mapRoom->terrain.ref(cell);
    onLoop();
}

void Unit::onLoop() {
    addNextPoint(pointerOnMap());
    mapRoom->updateMinimap(this);
}

void Unit::onMouseUpStage() {
    stopMoving();
    linePath->addPoint(endPoint->position());
    // Must come before progress is read, since the added end point may have lengthened the path.
    updateSpeedAndProgress();
    if (linePath->length() > 0) {
        const double progress = linePath->progress();
        travel(travelTime());
        unitTween->setProgress(progress);
    } else {
        // A path without length has nothing to travel, so a wait of half a second stands in for
        // the tween and still ends in an arrival.
        unitTween = kestrin::tweens().wait(
            0.5,
            {.owner = this, .onUpdate = [this] { updateUnit(); }, .onComplete = [this] { arrivedAtDestination(); }});
    }
    endDrag();
}

Point Unit::pointerOnMap() const {
    return mapRoom->units->mousePosition();
}

void Unit::showPlan(PlannedAction action, Color color) {
    endPoint->gotoAndStop(static_cast<int>(action));
    lineColor = color;
}

void Unit::addNextPoint(Point point) {
    endPoint->setPosition(point);
    if (linePath->points().empty())
        linePath->addPoint(position());
    const Point last = linePath->points().back();
    // A shorter stretch adds nothing yet; the end point closes it on release.
    if (distance(last, point) > maxDistance()) {
        calculatePoints(last, point, *linePath);
        updateSpeedAndProgress();
        drawLine();
    }
}

void Unit::calculatePoints(Point from, Point to, PolylinePath& route) {
    // A distance of whole steps must not gain one through the error of a sine or a square root.
    constexpr double tolerance = 1e-9;
    // With steps of 30, a distance of 100 gives 3.33 and points at 30, 60 and 90; a distance of 90
    // gives points at 30 and 60 only.
    const double steps = distance(from, to) / maxDistance();
    for (int step = 1; step < steps - tolerance; ++step) {
        const Point exact = from + (to - from) * (step / steps);
        route.addPoint({roundHalfUp(exact.x), roundHalfUp(exact.y)});
        if (hasReachedLimit(route)) {
            endPoint->setPosition(route.points().back());
            // The release adds the end point to this path and starts the movement, so no further
            // point may follow.
            onMouseUpStage();
            return;
        }
    }
}

/// Keeps the unit's place on a path that has grown.
void Unit::updateSpeedAndProgress() {
    // Progress is a fraction, so it shrinks as the path grows: halfway along 100 becomes 0.25 of
    // 200, still 50 from the start. With no earlier length there is nothing to convert.
    const double length = linePath->length();
    if (oldLength_ > 0 && length > oldLength_)
        linePath->setProgress(linePath->progress() * oldLength_ / length);
    oldLength_ = length;
}

} // namespace kestrin
