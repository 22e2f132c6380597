#pragma once

#include "game/map/TerrainCell.hpp"
#include "runtime/tween/Tween.hpp"

namespace kestrin {

class Embers;
class MapDetails;
class MapRoom;
class Smoke;

/// The fire on a map room's grid. Nothing of it runs per frame: a burning cell is one waiting call on the game's clock.
///
/// Rolls and burn times are drawn once and then taken in turn, so the order of the attempts decides the fire's course.
class Fire {
public:
    /// The chance of an attempt that only water can stop.
    static constexpr double certain = 1000;

    /// The burn times come from the room's present record, for good.
    Fire(MapRoom& room, Smoke& smoke, Embers& embers);
    ~Fire();

    /// Lights the cells that a new map starts with.
    void start();
    /// Cancels every cell's waiting calls, those for drying too, and the end of the level.
    void stop();

    void CatchTreeOnFire(TerrainCell* cell, double chance, const TerrainCell* source = nullptr,
                         bool byExplosion = false);
    void killTree(TerrainCell& cell);

    int numTreesOnFire = 0;
    double windPower = 0;
    /// Is moved to the next cell that catches fire.
    std::weak_ptr<Object> gotoSpot;

private:
    void ignite(TerrainCell& cell, double chance, bool byExplosion);
    void moveSpotTo(const TerrainCell& cell);
    void scheduleSpread(TerrainCell& cell);
    void CatchNearbyTreesOnFire(const TerrainCell& cell);
    void jumpFrom(const TerrainCell& cell, const MapDetails& level);
    void TreeEdge(const TerrainCell& cell);
    void DeadTree(TerrainCell& cell);
    void reachUnits(const TerrainCell& cell, bool byExplosion);
    void panTo(const Unit& unit);
    void endLevelSoon();

    MapRoom& room_;
    Smoke& smoke_;
    Embers& embers_;
    std::array<double, 200> chanceArray_{};
    std::array<PerTerrainType<double>, 100> burnTimeList_{};
    std::size_t nextChance_ = 0;
    std::size_t burnNum_ = 0;
    TweenHandle pan_;
};

} // namespace kestrin
