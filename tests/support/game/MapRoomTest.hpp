#pragma once

#include "game/MapRoom.hpp"
#include "support/ostrel/LayoutTest.hpp"

namespace kestrin {

/// A small map, drawn as rows of characters:
///
///     T Tree    b Bush    . Grass    l Lawn    m Marsh    H Building    g Gravel    = Road    s Sand
///     ~ WaterShallow    W WaterDeep    (blank) no terrain    * grass that starts burning    F a tree that does
struct TestLevel {
    std::vector<std::string> rows;
    /// Each character stands for a square of this many cells a side: at 20, for 100 pixels.
    int cellsPerCharacter = 1;
    std::string units;
    /// More attributes of the level's record, such as `PARAM-_windX="0.1"`.
    std::string attributes;
};

/// A map room called "map" with the game's art, on a stage of 800 by 480. A map that is smaller stands in its middle.
class MapRoomTest : public LayoutTest {
public:
    /// The bytes of the level's map file; its picture is plain green.
    static std::string mapFileOf(const TestLevel& level);

protected:
    MapRoomTest();

    /// Builds a map room that has these levels as world 0, and starts none. Its completion command is "test:COMPLETED",
    /// and its progress command "progress:UPDATE". `siblings` are more elements of the layout, above the map.
    MapRoom& buildLevels(const std::vector<TestLevel>& levels, const std::string& siblings = {});
    /// Builds the one level and starts it; no frame has passed on return.
    MapRoom& startLevel(const TestLevel& level, const std::string& siblings = {});
    /// Starts the chosen level again, without a frame passing.
    void restartLevel();

    /// Takes effect when the next map arrives.
    static void setMapScale(double scale) { ostrel::landscapeScale = scale - 0.01; }

    MapRoom& room() const { return node<MapRoom>("map"); }
    /// Throws outside the grid.
    TerrainCell& cell(int column, int row) const;
    /// From map pixels at scale 1 to the stage.
    Point onStage(Point mapPoint) const { return room().localToGlobal(mapPoint * room().mapScale); }
    Value field(std::string_view name) const { return room().getField(name).value(); }
    bool isLevelOver() const { return !ostrel::isMapScreen; }
};

} // namespace kestrin
