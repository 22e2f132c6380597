/*
 * Lifts teams and civilians and sets them down again. planPickUp chooses a unit during the drag,
 * haltTarget stops it on release, and pickUp makes it a child of the craft on arrival; from then
 * on planSetDown shows what the cargo would do at the pointer, until setDown lets go of it.
 * targetUnit_ stands first for the chosen unit and then for the one on board, and its parent tells
 * the two apart.
 */
#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "sound/SoundManager.hpp"
#include "units/Helicopter.hpp"

namespace kestrin {

namespace {

// At map scale 1.
constexpr double snapDistance = 25;
// Much smaller than the snap distance. A unit can be chosen from 25 away because haltTarget moves
// the end of the path onto it.
constexpr double liftingDistance = 5;
/// Behind the craft, in its own coordinates.
constexpr Point cargoPlace{-35, 0};

} // namespace

/// Chooses a unit near the pointer; false when there is none.
bool Helicopter::planPickUp(Point pointer) {
    Unit* unit = findUnitNear(pointer, scaled(snapDistance), [](const Unit& other) { return other.isOnFoot(); });
    if (!unit)
        return false;
    targetUnit_ = unit;
    showPlan(PlannedAction::PickUp, path_color::pickUp);
    unit->swapUnitDepths();
    return true;
}

// The plain move is the default, which a civilian keeps. A hose team gets the plan to connect only
// with a hydrant within reach or shallow water under the pointer; failing both, it looks idle and
// the hydrants are pointed out.
void Helicopter::planSetDown(Point pointer) {
    showPlan(PlannedAction::Move, path_color::plain);
    if (targetUnit_->type == UnitType::Chopper) {
        targetUnit_->showIcon(IconFrame::Working);
        showPlan(PlannedAction::Cut, path_color::cutting);
    } else if (targetUnit_->type == UnitType::Hoser) {
        targetHydrant_ = findHydrantNear(pointer, scaled(snapDistance));
        const bool isAtWater = targetHydrant_ || isUnitOn(TerrainType::WaterShallow, pointer);
        targetUnit_->showIcon(isAtWater ? IconFrame::Working : IconFrame::Idle);
        if (isAtWater)
            showPlan(PlannedAction::Connect, path_color::water);
        else
            showFireHydrants();
    }
}

/// The chosen unit stops and waits for its lift.
void Helicopter::haltTarget() {
    // Another helicopter may have been quicker.
    if (targetUnit_->isCarried())
        return;
    endPoint->setPosition(targetUnit_->position());
    // Switching off and on again ends what the unit was doing, yet leaves it able to take input.
    targetUnit_->disable();
    targetUnit_->enable();
    for (const char* sound : {"Run", "Cut", "WaterSpray"})
        ostrel::sm.stopSound(sound);
}

bool Helicopter::canPickUp() const {
    // Checked again on arrival, since another craft may have taken the unit during the flight.
    return state == UnitState::PickupUnit && !targetUnit_->isCarried() &&
           distance(targetUnit_->position(), position()) < scaled(liftingDistance);
}

void Helicopter::pickUp() {
    state = UnitState::DropUnit;
    Unit& cargo = *targetUnit_;
    cargo.liftInto(*this);
    cargo.setPosition(cargoPlace);
    cargo.setScale(0.5);
    if (cargo.type == UnitType::Chopper) {
        // The state is set while on board, so that the team is already cutting when setDown
        // reports its arrival.
        cargo.state = UnitState::Cut;
        cargo.showIcon(IconFrame::Working);
        showPlan(PlannedAction::Cut, lineColor);
    } else if (cargo.type == UnitType::Hoser) {
        showPlan(PlannedAction::Connect, lineColor);
    }
    dispatchNuboEvent(_pickupUnitEvent);
    anchorPoint_->drop();
    anchorPointDrop_->drop();
}

void Helicopter::setDown() {
    state = UnitState::Fly;
    // The member is cleared at once, while the shared handle keeps the unit alive through the
    // scoring below, which may rebuild the tree.
    const auto cargo = share(std::exchange(targetUnit_, nullptr));
    cargo->setDownAt(position());
    const TerrainCell* ground = cellUnderUnit();
    // Only a civilian is lost this way. Fire takes precedence over drowning in the choice of icon.
    if (cargo->type == UnitType::Civilian && ground &&
        (ground->type == TerrainType::WaterDeep || ground->isBurning())) {
        cargo->showIcon(ground->isBurning() ? IconFrame::OnFire : IconFrame::Drowning);
        mapRoom->isDeadCivilian = true;
        mapRoom->calculateFinalScore();
    }
    cargo->arrivedAtDestination();
    dispatchNuboEvent(_dropUnitEvent);
    // A delivery ends any shuttle, so neither anchor may draw the craft back.
    anchorPoint_->isSet = anchorPointDrop_->isSet = false;
}

/// Forgets the chosen unit, and puts it back on the map if it is on board.
void Helicopter::returnCargo() {
    targetHydrant_ = nullptr;
    // A unit that was chosen but not yet lifted has another parent; it is only forgotten and stays
    // where it is.
    if (Unit* cargo = std::exchange(targetUnit_, nullptr); cargo && cargo->parent() == this)
        cargo->setDownAt(position());
}

} // namespace kestrin
