/*
 * Fills a map room with the units of a level, reusing those made for earlier levels. loadUnits
 * clears the layer, places each entry through addUnit, enables the units and records their depths.
 * The pools hold the owning pointers and do not shrink, while the layer's placed list and the list
 * of teams merely borrow from them. A timer looks for overlapping teams twice a second.
 */
#include "game/map/UnitPool.hpp"

#include "game/MapRoom.hpp"
#include "runtime/core/Report.hpp"
#include "units/Unit.hpp"
#include "utils/Library.hpp"

namespace kestrin {

UnitPool::UnitPool(MapRoom& room) : room_(room) {
    timerCyclingUnits_.ticked.connect(this, &UnitPool::checkOverlappingUnits);
}

void UnitPool::loadUnits(std::string_view unitList, std::string_view source) {
    removeAllPreviousUnits();
    // The list gives positions at map scale 1, so its limits are in that scale too; addUnit
    // applies the map's scale later.
    const Point mapEnd =
        Point{double(room_.terrain.columns()), double(room_.terrain.rows())} * TerrainGrid::plainCellSide;
    for (const UnitListEntry& entry : parseUnitList(unitList, source, mapEnd))
        addUnit(entry);
    // A second pass, so that the whole list stands on the layer before any unit is enabled.
    for (Unit* unit : placed()) {
        unit->disable();
        unit->enable();
        unit->reset();
        unit->setVisible(true);
        if (unit->isGroundTeam())
            listOfCyclableUnits_.push_back(unit);
    }
    markDepths();
    timerCyclingUnits_.start();
}

void UnitPool::disableUnits() {
    for (Unit* unit : placed())
        unit->disable();
}

void UnitPool::resetUnits() {
    for (Unit* unit : placed()) {
        unit->disable();
        unit->reset();
    }
}

void UnitPool::removeAllPreviousUnits() {
    for (Unit* unit : placed()) {
        unit->disable();
        unit->removeFromParent();
    }
    room_.units->placed.clear();
    listOfCyclableUnits_.clear();
    // Hands the units back without freeing them: addUnit starts again from the first of each pool.
    for (auto& [type, pool] : unitArray_)
        pool.count = 0;
}

void UnitPool::dispose() {
    timerCyclingUnits_.stop();
    listOfCyclableUnits_.clear();
    room_.units->placed.clear();
    // They are freed with the map room only: one of them may be the sender of the command that led here.
    for (const auto& [type, pool] : unitArray_) {
        // Goes through the pools, not the placed list, to reach units that this level did not use.
        for (const auto& unit : pool.units)
            unit->dispose();
    }
    room_.units->removeAllChildren();
}

void UnitPool::checkOverlappingUnits() {
    const auto& teams = listOfCyclableUnits_;
    std::vector<bool> overlaps(teams.size());
    for (std::size_t one = 0; one < teams.size(); ++one) {
        // Compares each pair once and marks both, so by the time the inner loop ends, the mark of
        // this team is final and can be shown.
        for (std::size_t other = one + 1; other < teams.size(); ++other) {
            if (teams[one]->x() >= 0 &&
                distance(teams[one]->position(), teams[other]->position()) < 50 * room_.mapScale)
                overlaps[one] = overlaps[other] = true;
        }
        if (teams[one]->overlapArea)
            teams[one]->overlapArea->setAlpha(overlaps[one] ? 1 : 0);
    }
}

void UnitPool::addUnit(const UnitListEntry& entry) {
    Pool& pool = unitArray_[entry.type];
    // A new unit is made only when all kept ones of the type are placed. If that fails, the entry
    // is dropped and the count stays as it was.
    if (pool.count == pool.units.size() && !poolingAddNewUnits(entry.type))
        return;
    const auto unit = pool.units[pool.count++];
    room_.units->placed.push_back(unit.get());

    unit->setRechargeTime(entry.rechargeTime);
    unit->setPosition(entry.position * room_.mapScale);
    room_.units->addChild(unit);
    unit->reset();
    // A unit near the right or bottom edge may have no cell: with 100 columns of side 5, x = 498
    // rounds to column 100, which is outside. It is still placed, but no cell points to it.
    if (TerrainCell* cell = room_.terrain.cellAt(unit->position()); cell && unit->isOnFoot())
        cell->unitOnThisSpot = unit.get();
}

bool UnitPool::poolingAddNewUnits(UnitType type) {
    const std::string libraryId(toText(type));
    const auto unit = Library::getAsset<Unit>(libraryId);
    if (!unit) {
        report("no library has the unit " + libraryId);
        return false;
    }
    auto& units = unitArray_[type].units;
    unit->name = libraryId;
    unit->nameID = libraryId + std::to_string(units.size());
    units.push_back(unit);

    // The unit is on the layer just while it is initialised; addUnit puts it back at its place in
    // the stacking order.
    room_.units->addChild(unit);
    unit->initNubo();
    unit->init(room_);
    unit->removeFromParent();
    return true;
}

void UnitPool::markDepths() {
    UnitsLayer& layer = *room_.units;
    layer.highestUnitDepth = 0;
    // The lowest depths start at the top and sink to the units found. With 12 children and teams
    // at 4 and 7, the result is 4 and 7, while a kind with no unit keeps 11.
    layer.lowestUnitDepth = layer.lowestCivilianDepth = layer.lowestHelicopterDepth = layer.numChildren() - 1;
    for (const Unit* unit : layer.placed) {
        const int depth = layer.childIndex(unit);
        if (unit->isGroundTeam()) {
            layer.lowestUnitDepth = std::min(layer.lowestUnitDepth, depth);
            layer.highestUnitDepth = std::max(layer.highestUnitDepth, depth);
        } else if (unit->type == UnitType::Helicopter) {
            layer.lowestHelicopterDepth = std::min(layer.lowestHelicopterDepth, depth);
        } else if (unit->type == UnitType::Civilian) {
            layer.lowestCivilianDepth = std::min(layer.lowestCivilianDepth, depth);
        }
    }
}

std::vector<Unit*> UnitPool::placed() const {
    return room_.units->placed;
}

} // namespace kestrin
