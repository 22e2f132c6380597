/*
 * Flies a straight path that follows the player's pointer, and acts on arrival according to its
 * state. While the path is dragged, onLoop picks state and plan from what lies under the pointer;
 * the release settles the goal, and arrivedAtDestination lifts, sets down, pumps or drops. The
 * cargo and shuttle code share the state and targetUnit_, which must be set in the states
 * PickupUnit and DropUnit. init makes both anchors, and has to run before reset, enable or a drag
 * uses them.
 */
#include "units/Helicopter.hpp"

#include "game/MapRoom.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {

namespace {

/// At map scale 1.
constexpr double plainDropWidth = 34;

/// The map's place on one axis after a step towards the edge of the screen that the pointer is near.
double scrolled(double place, double pointer, double screenSize, double mapSize, double step) {
    constexpr double margin = 50;
    // The place at which the map's far edge meets the screen's. With a screen of 800 and a map of
    // 1000 it is -200, so a step of 20 from -190 stops at -200. A map that fits the screen gives
    // zero or more and never scrolls this way.
    const double farthest = screenSize - mapSize;
    if (pointer < margin && place < 0)
        return std::min(place + step, 0.0);
    if (pointer > screenSize - margin && farthest < 0 && place > farthest)
        return std::max(place - step, farthest);
    return place;
}

} // namespace

Helicopter::Helicopter() : Unit(UnitType::Helicopter, 0.4) {
    declareEvent("_pumpWaterEvent", _pumpWaterEvent);
    declareEvent("_dropWaterEvent", _dropWaterEvent);
    declareEvent("_pickupUnitEvent", _pickupUnitEvent);
    declareEvent("_dropUnitEvent", _dropUnitEvent);
    mapMoveTimer_.ticked.connect(this, &Helicopter::autoMapMove);
    // In the pool a turning rotor would keep the game from ever going idle.
    removedFromStage().connect(this, &Helicopter::stopRotor);
}

void Helicopter::onDressed() {
    Unit::onDressed();
    blades_ = part(*part(*img, "helicopter"), "blades");
    waterDrop_ = part(*img, "waterDrop");
}

void Helicopter::dispose() {
    // Without a room init may not have run, and the anchors would still be empty optionals.
    if (mapRoom) {
        stopRotor();
        kestrin::tweens().killTweensOf(*waterDrop_);
        anchorPoint_->marker->removeFromParent();
        anchorPointDrop_->marker->removeFromParent();
    }
    Unit::dispose();
}

void Helicopter::init(MapRoom& room) {
    anchorPoint_.emplace(room, "AnchorPoint",
                         [this] { mapRoom->updateMinimap(this, static_cast<int>(PlannedAction::Pump)); });
    anchorPointDrop_.emplace(room, "AnchorPointDrop", [this] { onDropAnchorMoved(); });
    Unit::init(room);
}

void Helicopter::reset() {
    // Cargo goes back on the map first, so that no unit is left inside the craft when its state is
    // cleared.
    returnCargo();
    state = UnitState::Fly;
    showPlan(PlannedAction::Move, path_color::plain);
    kestrin::tweens().killTweensOf(*waterDrop_);
    waterDrop_->setScale(0);
    // Worked out at each reset, because the map scale and the load factor may have changed. At map
    // scale 1 it is 34, or 37.4 with the factor of 1.1.
    waterDropWidth_ = scaled(plainDropWidth) * loadFactor();

    mapRoom->units->addChild(endPoint);
    for (Anchor* anchor : {&*anchorPoint_, &*anchorPointDrop_}) {
        anchor->reset();
        castShadow(*anchor->marker, 4, 4, 1);
    }
    Unit::reset();
    castShadow(*this, 10, 20, 0.7);
}

void Helicopter::enable() {
    Unit::enable();
    anchorPoint_->enable();
    anchorPointDrop_->enable();
    // The rotor is stopped by removal from the stage. A craft without a parent would get no such
    // signal, so its rotor is not started.
    if (parent())
        spinRotor();
}

void Helicopter::disable() {
    // Both ways of switching off share one body, so a change to the burnout applies to an ordinary
    // disable too.
    burnoutDisableUnit();
}

void Helicopter::burnoutDisableUnit() {
    Unit::burnoutDisableUnit();
    mapMoveTimer_.stop();
    anchorPoint_->disable();
    anchorPointDrop_->disable();
}

void Helicopter::stopRotor() {
    // Removal from the stage can also happen when there is no tween engine, and then there is
    // nothing to stop.
    if (TweenEngine::find())
        kestrin::tweens().killTweensOf(*blades_);
}

void Helicopter::spinRotor() {
    stopRotor();
    blades_->setRotation(0);
    // 14400 degrees in 60 seconds is 40 turns. Each round ends on a whole turn, so the repeat
    // shows no jump.
    kestrin::tweens().to(*blades_, 60, {{"rotation", 14400}}, {.ease = ease::linear, .repeat = TweenOptions::forever});
}

void Helicopter::onMouseDownUnit() {
    if (mapRoom->isBomberSelected)
        return;
    beginDrag();
    anchorPointDrop_->drop();
    if (state == UnitState::DropUnit && targetUnit_->type == UnitType::Hoser)
        showFireHydrants();
}

void Helicopter::onMouseDownEndPoint() {
    if (mapRoom->isBomberSelected)
        return;
    Unit::onMouseDownEndPoint();
    mapMoveTimer_.start();
}

void Helicopter::onEnterFrameStage() {
    if (!toggleState)
        autoMapMove();
    Unit::onEnterFrameStage();
}

void Helicopter::autoMapMove() {
    MapRoom& room = *mapRoom;
    const Point pointer = Stage::current().pointer;
    room.setPosition({scrolled(room.x(), pointer.x, room.mainWidth, room.terrainWidth, scaled(20)),
                      scrolled(room.y(), pointer.y, room.mainHeight, room.terrainHeight, scaled(20))});
}

/// The path is made anew at every step, so it is always the straight line to the pointer.
void Helicopter::onLoop() {
    choosePlan(pointerOnMap());
    replacePath();
    clearDots();
    Unit::onLoop();
    // Turns the craft towards its goal.
    linePath->setProgress(0);
}

// What is on board comes first: a craft with a unit or water can only plan to deliver it. An empty
// one prefers a unit near the pointer to deep water, and otherwise just moves. The last three
// states are chosen again at each step, so dragging away from a unit or from water takes that plan
// back.
void Helicopter::choosePlan(Point pointer) {
    if (state == UnitState::DropUnit) {
        planSetDown(pointer);
    } else if (state == UnitState::DropWater) {
        showPlan(dropActionAt(endPoint->position()), path_color::water);
    } else if (planPickUp(pointer)) {
        state = UnitState::PickupUnit;
    } else if (isUnitOn(TerrainType::WaterDeep, pointer)) {
        state = UnitState::PumpWater;
        showPlan(PlannedAction::Pump, path_color::water);
    } else {
        state = UnitState::Fly;
        showPlan(PlannedAction::Move, path_color::plain);
    }
}

void Helicopter::onMouseUpStage() {
    mapMoveTimer_.stop();
    // The chosen unit is stopped only on release, so sweeping the path across a team does not
    // interrupt it.
    if (state == UnitState::PickupUnit)
        haltTarget();
    // The exchange uses the snap up, so that a later drag cannot jump to an old hydrant. The end
    // point moves before the base class handles the release.
    if (const Unit* hydrant = std::exchange(targetHydrant_, nullptr))
        endPoint->setPosition(hydrant->position());
    Unit::onMouseUpStage();
    dispatchNuboEvent("effectStop:HelicopterPumpingWater effectStop:HelicopterFlying effectPlay:HelicopterFlying");

    if (state == UnitState::DropWater) {
        // Stopping a fill that is under way also drops its completion callback, which would
        // otherwise send the craft to the drop anchor against the player's new path.
        kestrin::tweens().killTweensOf(*waterDrop_);
        if (toggleState)
            dropWhereItIs();
    }
    dispatchNuboEvent(state == UnitState::Fly ? "music:UNIT_OFF" : "music:UNIT_ON");
    mapRoom->hideUnitMenu();
    hideFireHydrants();
}

void Helicopter::arrivedAtDestination() {
    // Setting a civilian down can end the level, and the layout may answer that by rebuilding the tree.
    const auto room = share(mapRoom);
    // The order matters. Arriving over deep water pumps even with a plain move planned or a load
    // already on board. A pick-up that came too late falls through to the plain case, which fades
    // the anchors. A craft with water and no fire below keeps its load.
    if (canPickUp()) {
        pickUp();
    } else if (state == UnitState::DropUnit) {
        setDown();
    } else if (state == UnitState::PumpWater || isUnitOn(TerrainType::WaterDeep)) {
        pumpWater();
    } else if (state != UnitState::DropWater) {
        anchorPoint_->fadeOut(1);
        anchorPointDrop_->fadeOut(1);
    } else if (checkToSeeIfThereIsFire(position())) {
        dropOnFire();
    }
    Unit::arrivedAtDestination();
    // After a drop on a fire the state is Fly as well, but an anchor that is still set shows that
    // the shuttle goes on, so the music stays.
    const bool isIdle = state == UnitState::Fly && !anchorPoint_->isSet && !anchorPointDrop_->isSet;
    dispatchNuboEvent(isIdle ? "music:UNIT_OFF" : "music:UNIT_ON");
}

} // namespace kestrin
