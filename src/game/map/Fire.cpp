/*
 * Runs the fire as a chain of delayed calls. An attempt that succeeds ignites a cell, which books
 * its own spreading; the spreading books the burn-out and makes attempts on the eight neighbours
 * and one distant cell. Each waiting call is filed under the address of its cell, which is how a
 * single cell or the whole fire can be called off. The count of burning cells goes up on ignition
 * and down on burn-out, and the level's end is booked when it reaches zero.
 */
#include "game/map/Fire.hpp"

#include "framework/ostrel.hpp"
#include "game/MapDetails.hpp"
#include "game/MapRoom.hpp"
#include "game/map/Embers.hpp"
#include "game/map/Smoke.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Unit.hpp"

namespace kestrin {

namespace {

struct Neighbour {
    int columns;
    int rows;
    /// The share of each component of the wind that blows towards it.
    double windShare;
};

// Diagonal neighbours feel half of each wind component. With a spreading chance of 0.3, a _windX
// of 0.2 and no _windY, the cell at (1, 0) gets 0.5, the one at (1, -1) gets 0.4 and the one at
// (-1, 0) gets 0.1.
constexpr Neighbour neighbours[] = {{-1, -1, 0.5}, {0, -1, 1},   {1, -1, 0.5}, {-1, 0, 1},
                                    {1, 0, 1},     {-1, 1, 0.5}, {0, 1, 1},    {1, 1, 0.5}};

template <class Table>
const auto& takeNext(const Table& table, std::size_t& cursor) {
    // The cursor moves before the read, so a fresh table starts at entry 1 and comes to entry 0
    // last.
    cursor = (cursor + 1) % table.size();
    return table[cursor];
}

/// One of the three states that begin with `first`, at random.
CellState anyOfThree(CellState first) {
    // This needs the three states to be adjacent in CellState: Dead1 is 4, so a draw of 2 gives 5,
    // which is Dead2.
    return static_cast<CellState>(static_cast<int>(first) + toInt(ostrel::randomizeNumber(1, 3)) - 1);
}

} // namespace

Fire::Fire(MapRoom& room, Smoke& smoke, Embers& embers) : room_(room), smoke_(smoke), embers_(embers) {
    using enum TerrainType;
    for (double& roll : chanceArray_)
        roll = Random::current().next();
    for (auto& burnTimes : burnTimeList_) {
        for (const TerrainType type : {Grass, Bush, Tree, Building, Marsh, Lawn, Gravel, Road}) {
            const auto [min, max] = room.levelDetails->burnTimes[type];
            burnTimes[type] = ostrel::randomizeNumber(min, max);
        }
    }
}

Fire::~Fire() {
    if (TweenEngine::find())
        stop();
}

void Fire::start() {
    // The count must be reset before the loop, as each cell that ignites adds to it.
    numTreesOnFire = 0;
    for (TerrainCell& cell : room_.terrain.cells()) {
        if (cell.startOnFire)
            CatchTreeOnFire(&cell, certain);
    }
}

void Fire::stop() {
    TweenEngine& clock = tweens();
    if (clock.waitingCallCount() > 0) {
        for (const TerrainCell& cell : room_.terrain.cells()) {
            clock.killCallsOf(&cell);
            clock.killCallsOf(&cell.wetObject);
        }
    }
    if (pan_)
        pan_->kill();
    clock.killCallsOf(this);
}

void Fire::CatchTreeOnFire(TerrainCell* cell, double chance, const TerrainCell* source, bool byExplosion) {
    if (!cell || !cell->canIgnite())
        return;
    // The roll is taken after the check above, so attempts on cells that cannot ignite do not
    // shift the sequence. With a chance of 0.5, a wetMultiplier of 0.4 and a typeResistance of
    // 0.5, the roll must be below 0.1; a greater typeResistance thus makes a cell catch more
    // easily.
    const double roll = takeNext(chanceArray_, nextChance_);
    // Soaked ground against the wind has two factors below 0, whose product must not count as a chance.
    const bool succeeds = chance > 0 && roll < chance * cell->wetMultiplier * traitsOf(cell->type).typeResistance;
    if (!succeeds)
        return;

    if (!source) {
        ignite(*cell, chance, byExplosion);
    } else if (ostrel::isBurnOut) {
        CatchTreeOnFire(cell, certain);
    } else {
        const TerrainGrid& terrain = room_.terrain;
        // The landing is a new attempt with its own roll, because the target may have burnt or
        // been soaked during the flight. If the grid has been replaced by then, the reference
        // gives null.
        embers_.fly(terrain.positionOf(*source), terrain.positionOf(*cell), room_.mapScale,
                    room_.whileAlive(
                        [&room = room_, target = terrain.ref(cell)] { room.CatchTreeOnFire(target.get(), certain); }));
    }
}

void Fire::killTree(TerrainCell& cell) {
    if (!cell.isBurning())
        return;
    // The cell's waiting call would otherwise reach DeadTree a second time and lower
    // numTreesOnFire twice for one cell.
    tweens().killCallsOf(&cell);
    DeadTree(cell);
}

void Fire::ignite(TerrainCell& cell, double chance, bool byExplosion) {
    // A Burnt cell has already been passed to terrainCounter by TreeEdge, so only one that goes
    // straight from Alive is passed on here.
    if (cell.state == CellState::Alive)
        room_.terrainCounter(cell);
    moveSpotTo(cell);
    cell.state = anyOfThree(CellState::Fire1);
    ++numTreesOnFire;
    // The override has to be in place before BlitIt, since it takes precedence over the cell's own
    // look.
    if (cell.unitWithHose) {
        cell.unitWithHose->hoseOnFire();
        cell.typeOverride = Look::HoseFire;
    }
    room_.BlitIt(cell);
    TreeEdge(cell);
    scheduleSpread(cell);
    if (chance != certain)
        smoke_.createNewSmoke(cell, numTreesOnFire, windPower);
    reachUnits(cell, byExplosion);
}

void Fire::moveSpotTo(const TerrainCell& cell) {
    // Taking the pointer out makes the spot move once only, until someone sets it again.
    if (const auto spot = std::exchange(gotoSpot, {}).lock()) {
        const Point position = room_.terrain.positionOf(cell);
        tweens().to(*spot, 1, {{"x", position.x}, {"y", position.y}}, {.ease = ease::quadInOut});
    }
}

void Fire::scheduleSpread(TerrainCell& cell) {
    const double burnTime = room_.levelDetails->_levelDifficulty * takeNext(burnTimeList_, burnNum_)[cell.type];
    // Whether water shortens the burning is settled at ignition, not when the fire spreads. With a
    // burnTime of 8 and a windPower of 0.5, the cell spreads after 4 and dies 8 later, at 12; with
    // water on it, it dies at 5.
    const double untilBurntOut = cell.sharedWaterCounter > 0 ? 1 : burnTime;
    // `stop` cancels these calls before the grid or the fire goes.
    const auto spread = [this, &cell, untilBurntOut] {
        // What a unit sends as the fire reaches it may take the map room off the stage.
        const auto held = share(&room_);
        // The burn-out is booked before the spreading, so if `stop` runs during the spreading it
        // finds this call and cancels it too.
        tweens().delayedCall(
            untilBurntOut, [this, &cell] { DeadTree(cell); }, &cell);
        CatchNearbyTreesOnFire(cell);
    };
    tweens().delayedCall(burnTime * windPower, spread, &cell);
}

void Fire::CatchNearbyTreesOnFire(const TerrainCell& cell) {
    const auto level = room_.levelDetails;
    for (const auto [columns, rows, windShare] : neighbours) {
        const double chance =
            level->_chanceOfFireSpreading + columns * windShare * level->_windX + rows * windShare * level->_windY;
        CatchTreeOnFire(room_.terrain.at(cell.i + columns, cell.j + rows), chance);
    }
    jumpFrom(cell, *level);
}

void Fire::jumpFrom(const TerrainCell& cell, const MapDetails& level) {
    constexpr double r2dRatio = 57.2957795;
    // The level gives its angles in degrees. A distance of 3 at 90 degrees leads to the same
    // column, three rows further on.
    const double angle = ostrel::randomizeNumber(level._fireJumpMinAngle, level._fireJumpMaxAngle) / r2dRatio;
    const double column = cell.i + roundHalfUp(level._fireJumpDistance * std::cos(angle));
    const double row = cell.j + roundHalfUp(level._fireJumpDistance * std::sin(angle));
    // Infinity and NaN have no integer value, so such a jump is dropped before the conversion.
    if (std::isfinite(column) && std::isfinite(row))
        CatchTreeOnFire(room_.terrain.at(toInt(column), toInt(row)), level._chanceOfFireJumping, &cell);
}

// Scorches the neighbours at the moment of ignition, well before the fire tries to spread to them.
// Only Alive ones change, so a cell is counted as lost once, however many fires surround it.
void Fire::TreeEdge(const TerrainCell& cell) {
    for (const Neighbour& offset : neighbours) {
        TerrainCell* neighbour = room_.terrain.at(cell.i + offset.columns, cell.j + offset.rows);
        if (neighbour && neighbour->state == CellState::Alive) {
            neighbour->state = CellState::Burnt;
            room_.BlitIt(*neighbour);
            room_.terrainCounter(*neighbour);
        }
    }
}

void Fire::DeadTree(TerrainCell& cell) {
    cell.state = anyOfThree(CellState::Dead1);
    // State and count are updated before the units hear of it, so their handlers find the cell
    // already dead.
    --numTreesOnFire;
    room_.BlitIt(cell);
    if (cell.unitOnThisSpot)
        cell.unitOnThisSpot->onFireDied();
    // Two teams can be waiting in the same fire, and the cell names only the later one.
    for (Unit* unit : room_.units->placed) {
        // The cell's own unit was told above and must not be told twice.
        if (unit != cell.unitOnThisSpot && unit->standsOn(cell))
            unit->onFireDied();
    }
    if (numTreesOnFire <= 0)
        endLevelSoon();
}

void Fire::reachUnits(const TerrainCell& cell, bool byExplosion) {
    // A cell names one unit only, and a team that passes over a civilian takes the civilian's mark.
    std::vector<Unit*> reached;
    if (cell.unitOnThisSpot)
        reached.push_back(cell.unitOnThisSpot);
    for (Unit* unit : room_.units->placed) {
        if (unit->type == UnitType::Civilian && unit != cell.unitOnThisSpot && unit->standsOn(cell))
            reached.push_back(unit);
    }

    for (Unit* unit : reached) {
        if (unit->isOnFoot())
            panTo(*unit);
        unit->onCellIgnited();
        if (unit->type == UnitType::Civilian) {
            room_.isDeadCivilian = true;
            endLevelSoon();
        }
    }
    if (byExplosion && std::ranges::any_of(reached, &Unit::isOnFoot))
        room_.dispatchNuboEvent("map:DEAD_UNIT");
}

void Fire::panTo(const Unit& unit) {
    Value::Map position;
    const auto centre = [&](const char* axis, double place, double stageSize, double mapSize) {
        // An axis on which the map fits the stage is left out. With a stage of 800, a map of 1200
        // and a unit at 900, centring asks for -500, and the clamp stops at -400, where the map's
        // far edge meets the stage's.
        if (mapSize > stageSize)
            position.emplace_back(axis, std::clamp(stageSize / 2 - place, stageSize - mapSize, 0.0));
    };
    centre("x", unit.x(), room_.mainWidth, room_.terrainWidth);
    centre("y", unit.y(), room_.mainHeight, room_.terrainHeight);
    if (position.empty())
        return;
    // Two pans at once would pull the room towards different places.
    if (pan_)
        pan_->kill();
    // On whole pixels the tiles paint four times as fast.
    const auto snap = [&room = room_] { room.setPosition({roundHalfUp(room.x()), roundHalfUp(room.y())}); };
    pan_ = tweens().to(room_, 1, std::move(position), {.onUpdate = snap});
}

// The call is filed under the fire itself, which is why `stop` ends with killCallsOf(this).
void Fire::endLevelSoon() {
    // Not a call of the map room's own, which the release of a map drag would cancel.
    tweens().delayedCall(
        1, [&room = room_] { room.calculateFinalScore(); }, this);
}

} // namespace kestrin
