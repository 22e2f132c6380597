#pragma once

#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/game/MapRoomTest.hpp"
#include "units/Unit.hpp"

#include <gmock/gmock.h>

namespace kestrin {

class Hose;
class Shape;

/// A map of one kind of ground with patches of others, in pixels at map scale 1. As a rule it fills the stage.
struct Scenery {
    explicit Scenery(TerrainType ground, int columns = 160, int rows = 96);

    Scenery with(TerrainType ground, const Rect& patch) const;
    /// With a fire that starts there.
    Scenery lit(Point place) const;

    TestLevel level;
    std::vector<Point> fires;
};

/// Plays units with the pointer. Every point is in map pixels at map scale 1.
class UnitTest : public MapRoomTest {
protected:
    /// Starts a level. Later calls reuse the map room, and so its pooled units.
    void play(const Scenery& scenery, const std::string& unitList);
    /// For the next level, with a window to match.
    void useScale(double scale);
    void playToTheEnd();
    void ignite(Point place) { room().CatchTreeOnFire(&cellAt(place), 1000); }

    /// Presses at the first point, moves through the others and releases at the last.
    void drag(const std::vector<Point>& points);
    void openMenu(std::string_view team);
    void choose(std::string_view team, std::string_view button);
    /// Waits until the unit's end marker has gone.
    double secondsUntilArrival(std::string_view name);

    Unit& unit(std::string_view name) const { return node<Unit>(name); }
    Point placeOf(std::string_view name) const { return unit(name).position() * (1 / room().mapScale); }
    IconFrame iconOf(std::string_view name) const { return IconFrame{unit(name).img->currentFrame()}; }
    PlannedAction planOf(std::string_view name) const { return PlannedAction{unit(name).endPoint->currentFrame()}; }
    const DisplayObject& menuButton(std::string_view team, std::string_view button) const;

    /// The hose of the first hose team in the units layer.
    const Hose& hose() const;
    /// Its lines and rings, without the reel.
    const Shape& hoseDrawing() const;
    bool isHoseDrawn() const;

    TerrainCell& cellAt(Point place) const;
    int countCells(const std::function<bool(const TerrainCell&)>& counts) const;
    int wetCells() const;
};

} // namespace kestrin
