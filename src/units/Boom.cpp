/*
 * Marks the cells of the trigger area as its own and, when one of them ignites, sends a blast
 * outwards. explode schedules one ignition attempt per cell, later and less likely the farther out
 * it lies, while the picture swells and fades over the same time.
 */
#include "units/Boom.hpp"

#include "game/MapRoom.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Disc.hpp"

namespace kestrin {

namespace {

/// How long the blast takes to reach its rim.
constexpr double blastSeconds = 2;
constexpr double chanceAtCentre = 0.5;

} // namespace

Boom::Boom() : Unit(UnitType::Boom, 0) {
    declareParam("_explosionRadius", _explosionRadius);
    declareParam("_triggerRadius", _triggerRadius);
    ignoreInput(*this);
}

void Boom::reset() {
    // Undoes the end of an earlier blast, which leaves the picture at scale 5 and invisible.
    kestrin::tweens().set(*img, {{"scale", 1}, {"autoAlpha", 1}});
    hasExploded_ = false;
    Unit::reset();
}

/// The explosive's reach is round, unlike the water's, whatever its radius.
Disc Boom::around(double radius) const {
    return {mapRoom->terrain, position(), Disc::Centre::Nearest, scaled(radius), Disc::Offsets::Whole};
}

void Boom::updateUnit() {
    for (const auto& entry : around(_triggerRadius).cells())
        entry.cell.unitOnThisSpot = this;
}

void Boom::onCellIgnited() {
    Unit::onCellIgnited();
    explode();
}

void Boom::explode() {
    // Further cells of the trigger area may ignite, some through this very blast. The flag is set
    // before anything else, so they find it set and stop here.
    if (std::exchange(hasExploded_, true))
        return;
    dispatchNuboEvent("effectPlay:Explosion");

    const double radius = scaled(_explosionRadius);
    for (const auto& entry : around(_explosionRadius).cells()) {
        // With a radius of 60, a cell at distance 30 has a chance of 0.25 and is tried after 1
        // second; at the rim the chance is 0.
        const double chance = chanceAtCentre * (1 - entry.distance / radius);
        const auto ignite = [room = mapRoom, cell = mapRoom->terrain.ref(&entry.cell), chance] {
            if (cell)
                room->CatchTreeOnFire(cell.get(), chance, nullptr, true);
        };
        kestrin::tweens().delayedCall(blastSeconds * entry.distance / radius, ignite, &entry.cell);
    }
    kestrin::tweens().to(*img, blastSeconds, {{"scale", 5}, {"autoAlpha", 0}});
}

} // namespace kestrin
