#pragma once

#include "game/map/CellRef.hpp"
#include "runtime/core/Timer.hpp"
#include "runtime/tween/Tween.hpp"
#include "ui/core/NUBO.hpp"
#include "units/UnitLooks.hpp"
#include "units/UnitType.hpp"

namespace kestrin {

class MapRoom;
class PolylinePath;
class Shape;

/// What the seven kinds of unit on the map have in common: their life from level to level (Unit.cpp), the drag that
/// draws a path (UnitDrag.cpp) and the movement along it (UnitMovement.cpp).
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

    std::string _arrivedAtDestinationEvent;

    void onDressed() override;
    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void dispose() override;

    /// A hose or cutter team.
    bool isGroundTeam() const { return type == UnitType::Hoser || type == UnitType::Chopper; }
    /// A team or a civilian: the kinds that occupy a cell, and that the helicopter can lift.
    bool isOnFoot() const { return isGroundTeam() || type == UnitType::Civilian; }
    /// Whether this is a unit on foot that occupies the cell. A cell's `unitOnThisSpot` names one unit only, so the
    /// fire must also ask each placed civilian: one can share its cell with a team or an explosive's trigger area.
    bool standsOn(const TerrainCell& cell) const { return currentTerrain == &cell; }
    const PolylinePath& path() const { return *linePath; }

    virtual void init(MapRoom& room);
    /// The start state for a level, sized to its map scale. A unit on foot takes up its cell here, and the helicopter
    /// returns a unit on board to the units layer.
    virtual void reset();
    virtual void enable();
    virtual void disable();
    /// Stops the unit and its input, but leaves it what `disable` would take: its hose, its water, its countdown.
    virtual void burnoutDisableUnit();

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

    // What the helicopter does to a unit on foot.
    /// Whether the unit hangs under a helicopter, where its position is not one on the map.
    bool isCarried() const;
    /// Disables the unit and makes it a child of the carrier.
    void liftInto(Unit& carrier);
    /// Returns the unit to the map, enabled. Its arrival there is left to the caller.
    void setDownAt(Point place);
    void swapUnitDepths(bool toBack = true);
    virtual void arrivedAtDestination();

    void showIcon(IconFrame frame) { img->gotoAndStop(static_cast<int>(frame)); }

protected:
    Unit(UnitType kind, double secondsPerStep);

    /// A named child of the artwork; throws when the library's symbol lacks it.
    static Clip* part(const Container& owner, std::string_view partName);
    static void ignoreInput(Container& object) { object.mouseEnabled = object.mouseChildren = false; }

    /// A length given at map scale 1, in map pixels.
    double scaled(double length) const;
    /// Sizes are those at map scale 1.
    void castShadow(DisplayObject& object, double blur, double offset, double opacity) const;
    /// Whether the unit belongs to the level on the map. It does not while the pool creates it.
    bool isPlaced() const;
    /// Null outside the grid.
    TerrainCell* cellUnderUnit() const;
    bool isUnitOn(TerrainType terrain) const { return isUnitOn(terrain, position()); }
    bool isUnitOn(TerrainType terrain, Point point) const;
    /// The first placed unit that `isWanted` and stands less than `reach` from the point; null when there is none.
    Unit* findUnitNear(Point point, double reach, bool (*isWanted)(const Unit&)) const;
    Unit* findHydrantNear(Point point, double reach) const;
    void showFireHydrants() { scaleFireHydrants(1); }
    void hideFireHydrants() { scaleFireHydrants(0.5); }

    /// Runs twice a second of real time while the unit is enabled.
    virtual void timerStage() {}

    // The drag.
    virtual void onMouseClickUnit() {}
    virtual void onMouseDownUnit();
    virtual void onMouseDownEndPoint();
    virtual void onMouseMoveStage();
    virtual void onEnterFrameStage();
    virtual void onMouseUpStage();
    /// One step of the drag, whenever the pointer has entered another cell.
    virtual void onLoop();
    virtual bool hasReachedLimit(const PolylinePath&) const { return false; }

    /// Holds the game and follows the pointer. The path grows on from `laid`, or else from the unit.
    void beginDrag(const std::vector<Point>& laid = {});
    /// Lets go of the pointer and of the game. Does nothing unless a drag is held.
    void endDrag();
    Point pointerOnMap() const;
    void showPlan(PlannedAction action, Color color);
    void addNextPoint(Point point);
    /// Appends a point at every step on the way to `to`, without `to` itself. Reaching the limit ends the drag.
    void calculatePoints(Point from, Point to, PolylinePath& route);

    // The movement.
    virtual void updateUnit();
    virtual void updateUnitOnNewTerrain() {}
    virtual void drawLine();
    /// Stops the unit, and puts it at the end of a new path through these points.
    void replacePath(const std::vector<Point>& points = {});
    /// Makes the movement tween, which runs over the whole path.
    void travel(double seconds, double delay = 0);
    /// For the whole path, at a speed factor of 1.
    double travelTime() const;
    void stopMoving();
    bool isFollowingPath() const;
    void clearDots();
    void showEndPoint(bool shown);
    /// The length of one step of a path.
    double maxDistance() const { return scaled(30); }
    /// The spacing of the path's dots.
    double gap() const { return scaled(15); }

    MapRoom* mapRoom = nullptr;
    /// Seconds for one step of the path, at a speed factor of 1.
    const double speed;
    /// Never null; a unit that has nowhere to go has a path without points.
    std::shared_ptr<PolylinePath> linePath;
    /// Null before the level's first move. Its time scale is the speed factor.
    TweenHandle unitTween;
    Color lineColor = path_color::plain;
    /// Kept by the units on foot only.
    CellRef currentTerrain;
    /// Set from a press on the icon until the pointer moves: a release that finds it set ends a tap.
    bool toggleState = false;

private:
    void listenToPointer();
    void updateSpeedAndProgress();
    void leaveCell();
    void scaleFireHydrants(double scale);

    /// The dots of the path; like `endPoint` a child of the units layer.
    std::shared_ptr<Shape> lines_;
    Timer timerUnit_{500};
    CellRef endPointTerrain_;
    /// The path's length when its progress was last set.
    double oldLength_ = 0;
    bool isDragging_ = false;
    /// The fire under the unit has died, so the cell counts as a new one.
    bool hasCellChanged_ = false;
};

} // namespace kestrin
