/*
 * Carries a unit through its life on the map: init ties it to a map room and makes its end point,
 * reset prepares it for a level, and enable and disable connect and disconnect its timer and mouse
 * input. Messages, fire and the helicopter all act through these same switches. The icon, the end
 * point and the dots are separate display objects, so each change of state has to treat them
 * together. The rest are lookups among the placed units and conversions to the map's scale.
 */
#include "units/Unit.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundManager.hpp"
#include "utils/Library.hpp"

#include <algorithm>

namespace kestrin {

Unit::Unit(UnitType kind, double secondsPerStep)
    : type(kind), speed(secondsPerStep), linePath(std::make_shared<PolylinePath>()), lines_(std::make_shared<Shape>()) {
    declareEvent("_arrivedAtDestinationEvent", _arrivedAtDestinationEvent);
    declareField("type", [this] { return toText(type); });
    declareField("state", [this] { return toText(state); });
    timerUnit_.ticked.connect(this, &Unit::timerStage);
    // Stays hidden until init shows it, except in debug mode.
    setVisible(ostrel::isDebugMode);
}

void Unit::onDressed() {
    img = part(*this, "img");
}

void Unit::initNubo() {
    NUBO::initNubo();
    listenTo("unit");
}

void Unit::handlerNubo(DispatchMessage& message) {
    NUBO::handlerNubo(message);
    if (!mapRoom)
        return;
    // NORMAL passes over a carried unit: liftInto has disabled it, and setDownAt will enable it
    // again.
    if (message.action == "DISABLE")
        disable();
    else if (message.action == "BURNOUT")
        burnoutDisableUnit();
    else if (message.action == "NORMAL" && !isCarried())
        enable();
}

void Unit::dispose() {
    // Before init there is neither a map room nor an end point to clean up.
    if (mapRoom && !isDisposed()) {
        disable();
        ostrel::sm.stopAllSounds();
        lines_->removeFromParent();
        endPoint->removeFromParent();
    }
    NUBO::dispose();
}

void Unit::init(MapRoom& room) {
    mapRoom = &room;
    endPoint = Library::getAsset("EndPoint");
    room.units->addChildAt(endPoint, 0);
    // Also goes in at index 0, which pushes the end point up one, so the dots lie beneath it and
    // both lie beneath the units.
    room.units->addChildAt(lines_, 0);
    reset();
    setVisible(true);
}

void Unit::reset() {
    if (parent())
        mapRoom->units->addChild(share(this));
    setScale(mapRoom->mapScale);
    setRotation(0);
    castShadow(*this, 4, 7, 0.7);
    showIcon(IconFrame::Idle);

    endPoint->setScale(mapRoom->mapScale);
    castShadow(*endPoint, 4, 4, 1);
    castShadow(*lines_, 4, 4, 1);

    // Clears any drag, path and handlers left from before; enable at the end connects them afresh.
    disable();
    unitTween = nullptr;
    toggleState = false;
    // While the pool creates the unit it is not among the placed ones, so it must not take up a
    // cell yet.
    if (isPlaced())
        updateUnit();
    enable();
}

void Unit::enable() {
    timerUnit_.start();
    img->buttonMode = endPoint->buttonMode = true;
    img->on(Mouse::Click).connect(this, &Unit::onMouseClickUnit);
    img->on(Mouse::Down).connect(this, &Unit::onMouseDownUnit);
    endPoint->on(Mouse::Down).connect(this, &Unit::onMouseDownEndPoint);
}

void Unit::disable() {
    // The qualified call bypasses overrides. A hose team's own version would put its laid hose
    // back as the path, which a full disable must not keep.
    Unit::burnoutDisableUnit();
}

void Unit::burnoutDisableUnit() {
    timerUnit_.stop();
    endDrag();
    replacePath();
    kestrin::tweens().killTweensOf(*endPoint);
    showEndPoint(false);
    clearDots();
    img->buttonMode = endPoint->buttonMode = false;
    img->on(Mouse::Click).disconnect(this);
    img->on(Mouse::Down).disconnect(this);
    endPoint->on(Mouse::Down).disconnect(this);
}

void Unit::onCellIgnited() {
    showIcon(IconFrame::OnFire);
    // A time scale of 0 freezes the tween without ending it, so the unit can later go on from the
    // same spot.
    if (unitTween)
        unitTween->setTimeScale(0);
}

void Unit::onFireDied() {
    showIcon(state == UnitState::Run ? IconFrame::Idle : IconFrame::Working);
    if (unitTween)
        unitTween->setTimeScale(1);
    // The factor of 1 set above takes no account of the ground; this flag makes the cell count as
    // newly entered.
    hasCellChanged_ = true;
}

bool Unit::isCarried() const {
    return dynamic_cast<const Unit*>(parent()) != nullptr;
}

void Unit::liftInto(Unit& carrier) {
    disable();
    leaveCell();
    carrier.addChild(share(this));
}

void Unit::setDownAt(Point place) {
    // The unit has to be a child of the units layer before its depth there can be set, and its
    // position is then one on the map again.
    mapRoom->units->addChild(share(this));
    swapUnitDepths();
    setPosition(place);
    endPoint->setPosition(place);
    setScale(mapRoom->mapScale);
    enable();
}

void Unit::swapUnitDepths(bool toBack) {
    UnitsLayer& layer = *mapRoom->units;
    // Civilians go to their own depth whatever toBack says, and kinds that are neither civilian
    // nor ground team keep their place.
    if (type == UnitType::Civilian)
        layer.setChildIndex(this, layer.lowestCivilianDepth);
    else if (isGroundTeam())
        layer.setChildIndex(this, toBack ? layer.lowestUnitDepth : layer.highestUnitDepth);
}

Clip* Unit::part(const Container& owner, std::string_view partName) {
    Clip* found = owner.childAs<Clip>(partName);
    if (!found)
        throw std::runtime_error("a unit's artwork lacks the part \"" + std::string(partName) + '"');
    return found;
}

// With a plain side of 20 and a blit size of 44, a length of 30 becomes 66.
double Unit::scaled(double length) const {
    // The side of a cell is a whole number and the map scale is not: 20 x 2.2 is more than 44.
    return length * mapRoom->blitSize / TerrainGrid::plainCellSide;
}

void Unit::castShadow(DisplayObject& object, double blur, double offset, double opacity) const {
    object.setFilters(
        {DropShadowFilter{.blurX = scaled(blur), .blurY = scaled(blur), .distance = scaled(offset), .alpha = opacity}});
}

bool Unit::isPlaced() const {
    return std::ranges::count(mapRoom->units->placed, this) > 0;
}

TerrainCell* Unit::cellUnderUnit() const {
    return mapRoom->terrain.cellAt(position());
}

bool Unit::isUnitOn(TerrainType terrain, Point point) const {
    const TerrainCell* cell = mapRoom->terrain.cellAt(point);
    return cell && cell->type == terrain;
}

Unit* Unit::findUnitNear(Point point, double reach, bool (*isWanted)(const Unit&)) const {
    for (Unit* unit : mapRoom->units->placed) {
        // The reach itself is excluded, and the order of the placed list decides, not which unit
        // is nearest.
        if (isWanted(*unit) && !unit->isCarried() && distance(unit->position(), point) < reach)
            return unit;
    }
    return nullptr;
}

Unit* Unit::findHydrantNear(Point point, double reach) const {
    return findUnitNear(point, reach, [](const Unit& unit) { return unit.type == UnitType::FireHydrant; });
}

void Unit::scaleFireHydrants(double scale) {
    for (const Unit* unit : mapRoom->units->placed) {
        if (unit->type == UnitType::FireHydrant)
            kestrin::tweens().to(*unit->img, 0.5, {{"scale", scale}});
    }
}

} // namespace kestrin
