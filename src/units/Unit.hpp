#pragma once

#include "runtime/tween/Tween.hpp"
#include "ui/core/NUBO.hpp"
#include "units/UnitType.hpp"

namespace kestrin {

class MapRoom;
struct TerrainCell;

/// What the seven kinds of unit on the map have in common.
///
/// The map room makes a unit with `Library::getAsset<Unit>(toText(type))`, adds it to the units layer, calls `initNubo`
/// and `init` once, and keeps it in a pool. For each level it sets the position, adds it to the layer and calls
/// `reset`. A unit always works on the map room's current grid.
class Unit : public NUBO {
public:
    const UnitType type;
    UnitState state = UnitState::None;

    /// The icon.
    Clip* img = nullptr;
    /// Shown (alpha 1) while another team stands close by; null for all but the hose and cutter teams.
    Clip* overlapArea = nullptr;
    /// Marks the end of the path; its frame shows the planned action. A child of the units layer.
    std::shared_ptr<Clip> endPoint;

    /// A hose or cutter team.
    bool isGroundTeam() const { return type == UnitType::Hoser || type == UnitType::Chopper; }
    /// A team or a civilian: the kinds that occupy a cell, and that the helicopter can lift.
    bool isOnFoot() const { return isGroundTeam() || type == UnitType::Civilian; }
    /// Whether this is a unit on foot that occupies the cell. A cell's `unitOnThisSpot` names one unit only, so the
    /// fire must also ask each placed civilian: one can share its cell with a team or an explosive's trigger area.
    bool standsOn(const TerrainCell& cell) const;

    virtual void init(MapRoom& room);
    /// The start state for a level. A unit on foot takes up its cell here.
    virtual void reset();
    virtual void enable();
    /// The helicopter also returns a unit on board to the units layer when it is reset.
    virtual void disable();

    // What the fire does to a unit.
    /// Its cell has ignited: the icon shows it, the unit halts, and an explosive goes off.
    virtual void onCellIgnited();
    /// The fire on its cell has died: the unit goes on.
    void onFireDied();
    /// A cell under its hose has ignited.
    virtual void hoseOnFire() {}

    /// The fourth field of the unit's entry in the unit list, not-a-number when there is none. Only the water bomber
    /// has a use for it.
    virtual void setRechargeTime(double /*seconds*/) {}

protected:
    explicit Unit(UnitType kind);
};

} // namespace kestrin
