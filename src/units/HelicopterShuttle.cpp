/*
 * Runs the water shuttle as a loop of arrivals and tweens. pumpWater marks the source and fills
 * the bucket; when it is full, the craft flies to the drop anchor if one is set. An arrival over
 * fire marks that place, empties the bucket and flies back to the source, where arriving over deep
 * water pumps again. Each leg uses up the anchor it flies to, and the action at its end sets it
 * anew.
 */
#include "game/MapRoom.hpp"
#include "game/SavedGame.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Disc.hpp"
#include "units/Helicopter.hpp"
#include "units/Water.hpp"

namespace kestrin {

namespace {

constexpr Water helicopterWater{.waterIntensity = 1.3, .overlap = Water::Overlap::Divides};
constexpr double rateUsScale = 1.1;

// Seconds.
constexpr double waterFillupTime = 3;
constexpr double emptyingTime = 1;
constexpr double waterEvaporationTime = 7;
/// The markers of a new leg change only after the arrival that ended the last one has hidden its own.
constexpr double markerDelay = 0.1;

} // namespace

double Helicopter::loadFactor() {
    return SavedGame().flag("isGameRated") ? rateUsScale : 1;
}

void Helicopter::pumpWater() {
    state = UnitState::DropWater;
    anchorPoint_->setAt(position());
    // The bucket's scale shows the load and its completion drives the next leg. Overwriting all
    // tweens keeps an emptying that is still running from working against the fill.
    kestrin::tweens().to(*waterDrop_, waterFillupTime, {{"scale", loadFactor()}},
                         {.ease = ease::cubicOut, .overwrite = Overwrite::All, .owner = this, .onComplete = [this] {
                              donePumpingWater();
                          }});
    dispatchNuboEvent("effectStop:HelicopterFlying effectPlay:HelicopterPumpingWater");
    dispatchNuboEvent(_pumpWaterEvent);
}

void Helicopter::donePumpingWater() {
    // On a first fill there is no drop anchor yet, so the craft stays with its load until the
    // player sends it on.
    if (anchorPointDrop_->isSet)
        gotoAnchorPointDrop();
}

void Helicopter::dropOnFire() {
    anchorPointDrop_->setAt(position());
    // The return is planned before the water falls, but its delay equals the emptying time, so the
    // craft leaves as the bucket runs empty.
    gotoAnchorPoint();
    dropWater();
}

void Helicopter::dropWhereItIs() {
    // A drop by hand gives up both anchors, which ends the shuttle.
    anchorPoint_->drop();
    anchorPointDrop_->drop();
    dropWater();
}

void Helicopter::dropWater() {
    state = UnitState::Fly;
    kestrin::tweens().to(*waterDrop_, emptyingTime, {{"scale", 0}}, {.overwrite = Overwrite::All});
    // Half the width is the radius: 17 at map scale 1, or 18.7 with the larger load.
    const Disc area(mapRoom->terrain, position(), Disc::Centre::Containing, waterDropWidth_ / 2);
    helicopterWater.drop(*mapRoom, area, waterEvaporationTime);
    dispatchNuboEvent("effectStop:HelicopterFlying effectPlay:HelicopterDroppingWater");
    dispatchNuboEvent(_dropWaterEvent);
}

void Helicopter::gotoAnchorPoint() {
    flyTo(*anchorPoint_, PlannedAction::Pump, emptyingTime);
}

void Helicopter::gotoAnchorPointDrop() {
    flyTo(*anchorPointDrop_, dropActionAt(anchorPointDrop_->marker->position()), 0);
}

/// One leg of the shuttle, which uses the anchor up.
void Helicopter::flyTo(Anchor& anchor, PlannedAction action, double delay) {
    anchor.fadeOut(0, markerDelay);
    // Without a set anchor there is no leg to fly, and the craft stays where it is.
    if (!std::exchange(anchor.isSet, false))
        return;
    const Point goal = anchor.marker->position();
    // The old path goes first. The two ends are then added by hand around the points that
    // calculatePoints puts between them.
    replacePath();
    linePath->addPoint(position());
    calculatePoints(position(), goal, *linePath);
    linePath->addPoint(goal);

    endPoint->setPosition(goal);
    showPlan(action, path_color::water);
    drawLine();
    kestrin::tweens().to(*endPoint, 0, {{"autoAlpha", 1}}, {.delay = markerDelay});
    // A path without length has nowhere to go. Otherwise the time grows with the number of points:
    // ten at a speed of 0.4 make 4.
    if (linePath->length() > 0)
        travel(speed * double(linePath->points().size()), delay);
}

void Helicopter::onDropAnchorMoved() {
    Clip& marker = *anchorPointDrop_->marker;
    const PlannedAction action = dropActionAt(marker.position());
    marker.gotoAndStop(action == PlannedAction::DropOnFire ? 1 : 2);
    mapRoom->updateMinimap(this, static_cast<int>(action));
}

bool Helicopter::checkToSeeIfThereIsFire(Point place) const {
    // Looks from the nearest cell corner and over the whole square, while dropWater wets a disc
    // around the cell that contains the craft.
    return Disc(mapRoom->terrain, place, Disc::Centre::Nearest, waterDropWidth_ / 2).hasFireInSquare();
}

PlannedAction Helicopter::dropActionAt(Point place) const {
    return checkToSeeIfThereIsFire(place) ? PlannedAction::DropOnFire : PlannedAction::DropOnNothing;
}

} // namespace kestrin
