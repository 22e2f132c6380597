#pragma once

#include "game/map/UnitList.hpp"
#include "runtime/core/Timer.hpp"

#include <map>

namespace kestrin {

class MapRoom;
class Unit;

/// Owns a map room's units, and places them for each level. A unit is made when a level first needs it, and then kept.
class UnitPool : public Trackable {
public:
    explicit UnitPool(MapRoom& room);

    /// Replaces the placed units by those of a unit list.
    /// `source` names the list in reports.
    void loadUnits(std::string_view unitList, std::string_view source);
    void disableUnits();
    void resetUnits();
    void removeAllPreviousUnits();
    /// Disposes every unit, placed or not.
    void dispose();

    /// Marks the teams that stand so close that one hides the other.
    void checkOverlappingUnits();

private:
    struct Pool {
        std::vector<std::shared_ptr<Unit>> units;
        /// How many of them the level has placed.
        std::size_t count = 0;
    };

    void addUnit(const UnitListEntry& entry);
    bool poolingAddNewUnits(UnitType type);
    void markDepths();
    /// A copy, since what a unit sends may start or close a level.
    std::vector<Unit*> placed() const;

    MapRoom& room_;
    std::map<UnitType, Pool> unitArray_;
    std::vector<Unit*> listOfCyclableUnits_;
    Timer timerCyclingUnits_{500};
};

} // namespace kestrin
