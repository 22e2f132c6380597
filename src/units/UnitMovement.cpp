/*
 * Moves a unit along a polyline and keeps the cell marks and the dotted line in step with it. A
 * path must be set before travel, travelTime, isFollowingPath or drawLine runs, since they
 * dereference linePath. travel tweens the path's progress from 0 to 1; its updates go through
 * updateUnit, and its completion through arrivedAtDestination.
 */
#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundManager.hpp"
#include "units/Unit.hpp"

namespace kestrin {

void Unit::replacePath(const std::vector<Point>& points) {
    // The running tween drives the old path object, so it has to end before linePath is swapped.
    stopMoving();
    linePath = std::make_shared<PolylinePath>(points);
    if (!points.empty())
        linePath->setProgress(1);
    linePath->addFollower(*this, isOnFoot() ? PolylinePath::Heading::Keep : PolylinePath::Heading::AlongPath);
    oldLength_ = linePath->length();
}

void Unit::travel(double seconds, double delay) {
    oldLength_ = linePath->length();
    unitTween = kestrin::tweens().to(*linePath, seconds, {{"progress", 1}},
                                     {.delay = delay,
                                      .ease = ease::linear,
                                      .from = {{"progress", 0}},
                                      .owner = this,
                                      .onUpdate = [this] { updateUnit(); },
                                      .onComplete = [this] { arrivedAtDestination(); }});
}

// speed is the time for maxDistance, so a larger value is slower: speed 4, length 50 and
// maxDistance 200 give 1.
double Unit::travelTime() const {
    return speed * linePath->length() / maxDistance();
}

void Unit::stopMoving() {
    if (unitTween)
        unitTween->kill();
}

bool Unit::isFollowingPath() const {
    return kestrin::tweens().isTweening(*linePath);
}

void Unit::updateUnit() {
    TerrainCell* cell = cellUnderUnit();
    // Work is done on entering another cell, or when hasCellChanged_ asks for it on the same one.
    if (!cell || (standsOn(*cell) && !hasCellChanged_))
        return;
    if (isOnFoot()) {
        leaveCell();
        currentTerrain = mapRoom->terrain.ref(cell);
        cell->unitOnThisSpot = this;
    }
    drawLine();
    updateUnitOnNewTerrain();
}

/// Hands the cell's mark to whoever else stands there.
void Unit::leaveCell() {
    hasCellChanged_ = false;
    TerrainCell* cell = std::exchange(currentTerrain, {}).get();
    if (!cell)
        return;
    cell->unitOnThisSpot = nullptr;
    for (Unit* other : mapRoom->units->placed) {
        if (other->standsOn(*cell))
            cell->unitOnThisSpot = other;
    }
}

void Unit::arrivedAtDestination() {
    showEndPoint(false);
    ostrel::sm.stopSound("Run");
    updateUnit();
    dispatchNuboEvent(_arrivedAtDestinationEvent);
}

// With length 80, gap 10 and progress 0.5 the unit is at place 4, so first is 6: dots go to 60 and
// 70, and 50 stays empty. A dot exactly at the end is left out.
void Unit::drawLine() {
    clearDots();
    Graphics& dots = lines_->graphics();
    dots.lineStyle(std::ceil(scaled(3)), lineColor);
    const double length = linePath->length();
    // The first place ahead of the unit stays empty.
    const int first = toInt(linePath->progress() * length / gap()) + 2;
    for (int dot = first; dot * gap() < length; ++dot)
        dots.drawCircle(linePath->pointAt(dot * gap() / length), scaled(1));
}

void Unit::clearDots() {
    lines_->graphics().clear();
}

void Unit::showEndPoint(bool shown) {
    kestrin::tweens().set(*endPoint, {{"autoAlpha", shown ? 1 : 0}});
}

} // namespace kestrin
