/*
 * Moves a hose team between running and spraying. On arrival the team looks for water; connecting
 * sets the state to Spray and empties the path, and each new cell after that lays hose or takes it
 * in and moves the wet circle along. Disconnecting returns to Run and takes the spray off the map,
 * and its callers decide whether the hose is reset or burns. The state alone tells the two phases
 * apart, so path, hose and spray have to change together with it.
 */
#include "units/Hoser.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "sound/SoundManager.hpp"
#include "units/Hose.hpp"

namespace kestrin {

namespace {

// In map pixels, whatever the map scale.
constexpr double connectingDistance = 5;
constexpr double edgeMargin = 25;

} // namespace

Hoser::Hoser()
    : GroundTeam(UnitType::Hoser, {"backupButton", [this] { onClickBackupButton(); }},
                 {"unhookButton", [this] { onClickUnkookButton(); }}) {
    declareEvent("_sprayToggleEvent", _sprayToggleEvent);
    declareEvent("_sprayingEvent", _sprayingEvent);
}

void Hoser::onDressed() {
    GroundTeam::onDressed();
    waterRadius_ = part(*this, "waterRadius");
    ignoreInput(*waterRadius_);
}

void Hoser::dispose() {
    if (hoseLines_) {
        hoseLines_->stopFading();
        hoseLines_->removeFromParent();
    }
    GroundTeam::dispose();
}

void Hoser::init(MapRoom& room) {
    hoseLines_ = std::make_shared<Hose>(*this, room);
    GroundTeam::init(room);
    // The hose is made before the base init because that leads to reset, which uses it. The end
    // point exists only after the base init, and the hose takes its index so as to lie just
    // beneath it.
    room.units->addChildAt(hoseLines_, room.units->childIndex(endPoint.get()));
}

void Hoser::reset() {
    hoseLines_->reset();
    castShadow(*hoseLines_, 4, 4, 1);
    GroundTeam::reset();
}

void Hoser::disable() {
    GroundTeam::disable();
    hideMenu();
    disconnect();
    hoseLines_->resetHose();
    showIcon(IconFrame::Idle);
    unitTween = nullptr;
}

void Hoser::burnoutDisableUnit() {
    // The path is all that remembers the laid hose. Without it the team could go on with a whole new length.
    const auto laid = isConnectedToWaterSource() ? getBackupPoints() : std::vector<Point>();
    // The base call empties the path, so the points are copied before it and put back after it.
    GroundTeam::burnoutDisableUnit();
    replacePath(laid);
}

void Hoser::arrivedAtDestination() {
    GroundTeam::arrivedAtDestination();
    // On a map 800 wide, a team at x 780 is 20 from the edge, which is under 25, so its touch area
    // doubles. The next press sets it back to 1.
    if (std::min({x(), y(), mapRoom->terrainWidth - x(), mapRoom->terrainHeight - y()}) < edgeMargin)
        touchArea->setScale(2);

    const bool isAtWater = isUnitOn(TerrainType::WaterShallow) || findHydrantNear(position(), connectingDistance);
    if (isAtWater && !isConnectedToWaterSource())
        connect();
    // The state is asked again because connect may just have changed it: a team that reaches water
    // sprays in the same call.
    if (isConnectedToWaterSource()) {
        dispatchNuboEvent("effectPlay:HoserSpray");
        sprayWater(waterRadiusWhenStopped);
    }
    dispatchNuboEvent(isConnectedToWaterSource() ? "music:UNIT_ON" : "music:UNIT_OFF");
}

void Hoser::connect() {
    dispatchNuboEvent(_sprayToggleEvent);
    state = UnitState::Spray;
    waterPoint_.reset();
    showIcon(IconFrame::Working);
    // From here on the path is the hose; a retreat must not follow the way by which the team came.
    replacePath();
}

/// Leaves a running team that stands still. What becomes of its hose is up to the caller.
void Hoser::disconnect() {
    // Ends the timer first; its completion would otherwise show the working icon on a team that
    // has let go.
    cancelBackUp();
    replacePath();
    clearDots();
    showEndPoint(false);
    state = UnitState::Run;
    waterPoint_.reset();
    targetUnit_ = nullptr;
    isUnitOnFireHydrant_ = shouldUnitStopMovingOnly_ = false;
    waterRadius_->setScale(0);
    spray_.stopWater(*mapRoom);
    ostrel::sm.stopSound("WaterSpray");
    ostrel::sm.stopSound("Run");
}

void Hoser::onClickUnkookButton() {
    dispatchNuboEvent("music:UNIT_OFF");
    disconnect();
    hoseLines_->resetHose();
    showIcon(IconFrame::Idle);
    dispatchNuboEvent(_runToggleEvent);
}

void Hoser::hoseOnFire() {
    if (!isConnectedToWaterSource())
        return;
    disconnect();
    hoseLines_->burn();
    showIcon(IconFrame::HoseBurnt);
}

void Hoser::sprayWater(double circleScale) {
    waterRadius_->setScale(circleScale);
    spray_.sprayWater(*mapRoom, position(), scaled(waterRadius_->width()) / 2);
}

void Hoser::updateUnitOnNewTerrain() {
    TerrainCell& cell = *currentTerrain.get();
    if (!isBackingUp())
        showIcon(isConnectedToWaterSource() ? IconFrame::Working : IconFrame::Idle);
    if (isConnectedToWaterSource()) {
        payOutOrTakeIn(cell);
        // Fire under the team costs it hose and water through disable; enable then gives its input
        // back.
        if (cell.isBurning()) {
            disable();
            enable();
        }
    }
    followTerrain();
    // The walk back and its timer must end together.
    if (isBackingUp() && unitTween)
        unitTweenReverse_->setTimeScale(unitTween->timeScale());
}

void Hoser::payOutOrTakeIn(TerrainCell& cell) {
    // Progress is a fraction of the path: 0.4 of a length of 200 is 80 pixels of hose. The spray
    // moves along only when the hose reports true.
    const double along = linePath->progress() * linePath->length();
    if (isBackingUp() ? hoseLines_->removeFromHoseArray(cell, along) : hoseLines_->layOn(cell, along))
        sprayWater(waterRadiusWhenMoving);
}

void Hoser::drawLine() {
    if (isBackingUp())
        clearDots();
    else
        GroundTeam::drawLine();
    if (isConnectedToWaterSource())
        hoseLines_->draw(*linePath, getBackupPoints(), gap());
}

} // namespace kestrin
