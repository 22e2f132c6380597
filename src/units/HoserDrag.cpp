#include "game/MapRoom.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Hose.hpp"
#include "units/Hoser.hpp"

namespace kestrin {

namespace {

// In map pixels, whatever the map scale.
constexpr double hydrantSnapDistance = 25;
/// How far the pointer may stray before the end of the path lets go of the water.
constexpr double snapSlack = 15;

} // namespace

void Hoser::onMouseDownUnit() {
    if (mapRoom->isBomberSelected)
        return;
    hideMenu(0);
    cancelBackUp();
    touchArea->setScale(1);
    waterPoint_.reset();
    targetUnit_ = nullptr;
    shouldUnitStopMovingOnly_ = isFollowingPath();

    if (!isConnectedToWaterSource()) {
        beginDrag();
        // After the game is held, so that a burnt hose loses its tint while the player drags.
        hoseLines_->resetHose();
        showIcon(IconFrame::Idle);
        showFireHydrants();
    } else if (std::exchange(isUnitOnFireHydrant_, false) || isUnitOn(TerrainType::WaterShallow)) {
        hoseLines_->resetHose();
        hoseLines_->showReelAt(position());
        showIcon(IconFrame::Working);
        beginDrag();
    } else {
        // The path grows on from the end of the laid hose, so that the limit counts all of it.
        const std::vector<Point> laid = getBackupPoints();
        hoseLines_->showReelAt(laid.empty() ? position() : laid.front());
        beginDrag(laid);
    }
}

void Hoser::onMouseMoveStage() {
    GroundTeam::onMouseMoveStage();
    shouldUnitStopMovingOnly_ = false;
    // A pan towards a unit in danger would otherwise go on after the release.
    if (kestrin::tweens().isTweening(*mapRoom))
        kestrin::tweens().killTweensOf(*mapRoom, TweenEngine::Ending::Complete);
}

void Hoser::onLoop() {
    isUnitOnFireHydrant_ = false;
    if (!isConnectedToWaterSource()) {
        planRun();
    } else if (linePath->length() < hoseDistance()) {
        showPlan(PlannedAction::Connect, path_color::water);
        GroundTeam::onLoop();
    }
}

void Hoser::planRun() {
    const Point pointer = pointerOnMap();
    if (Unit* hydrant = findHydrantNear(pointer, hydrantSnapDistance)) {
        targetUnit_ = hydrant;
        isUnitOnFireHydrant_ = true;
        kestrin::tweens().set(*hydrant->img, {{"scale", 1}});
    }

    if (isUnitOnFireHydrant_ || isUnitOn(TerrainType::WaterShallow, pointer)) {
        waterPoint_ = pointer;
        showPlan(PlannedAction::Connect, path_color::water);
    } else if (waterPoint_ && distance(*waterPoint_, pointer) < snapSlack) {
        return;
    } else {
        waterPoint_.reset();
        targetUnit_ = nullptr;
        showPlan(PlannedAction::Move, path_color::plain);
    }
    GroundTeam::onLoop();
    // The dots change colour with the plan, also when the step has added none.
    drawLine();
}

bool Hoser::hasReachedLimit(const PolylinePath& route) const {
    return isConnectedToWaterSource() && route.length() > hoseDistance();
}

void Hoser::onMouseUpStage() {
    if (const Unit* hydrant = std::exchange(targetUnit_, nullptr))
        endPoint->setPosition(hydrant->position());

    if (std::exchange(shouldUnitStopMovingOnly_, false)) {
        endDrag();
        arrivedAtDestination();
    } else {
        GroundTeam::onMouseUpStage();
    }
    if (!toggleState)
        swapUnitDepths();
    hideFireHydrants();

    if (isConnectedToWaterSource()) {
        dispatchNuboEvent("music:UNIT_ON");
        dispatchNuboEvent(_sprayingEvent);
        return;
    }
    dispatchNuboEvent("music:UNIT_OFF");
    if (!toggleState)
        dispatchNuboEvent("effectStop:HoserSpray effectPlay:Run");
    dispatchNuboEvent(_runningEvent);
}

} // namespace kestrin
