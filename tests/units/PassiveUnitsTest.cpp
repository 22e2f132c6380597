/*
 * Plays levels with explosives, hydrants and civilians, and checks which grid cells they mark and
 * what fire does to them. Each test starts a level with play() and then reads the terrain cells or
 * the flags of the room. Where fire matters, ignite() sets it on a cell and wait() lets the game
 * run before the result is read.
 */
#include "units/Boom.hpp"
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

using PassiveUnitsTest = UnitTest;

TEST_F(PassiveUnitsTest, OnlyPlacedUnitsMarkTheGrid) {
    useScale(2.2);
    play(Scenery(TerrainType::Grass), "Boom:200:200 FireHydrant:300:300");
    // 45 is the disc of the explosive alone, so the hydrant puts no unit on a cell and shows only
    // as one cell of shallow water.
    EXPECT_EQ(countCells([](const TerrainCell& cell) { return cell.unitOnThisSpot != nullptr; }), 45);
    EXPECT_EQ(countCells([](const TerrainCell& cell) { return cell.type == TerrainType::WaterShallow; }), 1);
    EXPECT_EQ(cellAt({300, 300}).state, CellState::None);
}

TEST_F(PassiveUnitsTest, TheTriggerAreaIsRoundAtAnyRadius) {
    play(Scenery(TerrainType::Grass), "Boom:200:200");
    auto& boom = dynamic_cast<Boom&>(unit("Boom0"));
    // In cells of 5 pixels: the offsets with i² + j² < 16, and then < 19.36.
    for (const auto& [radius, cells] : {std::pair{20.0, 45}, {22.0, 61}}) {
        boom._triggerRadius = radius;
        boom.reset();
        EXPECT_EQ(countCells([&](const TerrainCell& cell) { return cell.unitOnThisSpot == &boom; }), cells) << radius;
    }
    // The radius is still 22 here: 20 pixels are 4 cells, and 16 < 19.36 marks them, while radius
    // 20 leaves them out because 16 < 16 is false.
    for (const Point side : {Point{220, 200}, {180, 200}, {200, 220}, {200, 180}})
        EXPECT_EQ(cellAt(side).unitOnThisSpot, &boom) << side.x << "," << side.y;
}

TEST_F(PassiveUnitsTest, AnExplosiveGoesOffOncePerLevel) {
    listen("effectPlay");
    for (int level = 1; level <= 2; ++level) {
        play(Scenery(TerrainType::Tree), "Boom:20:200");
        ignite({30, 200});
        wait(2);
        // The list of heard events is not cleared between the levels, so one explosion in each
        // makes the total equal the level number.
        EXPECT_EQ(std::ranges::count(heard, "effectPlay:Explosion:"), level);
        EXPECT_GT(countCells([](const TerrainCell& cell) { return cell.isBurning(); }), 25);
        EXPECT_EQ(cellAt({90, 200}).state, CellState::Alive);
    }
}

TEST_F(PassiveUnitsTest, TeamsCaughtInABlastLoseTheLevel) {
    // A blast ignites about a third of these cells.
    std::string units = "Boom:200:200";
    for (int y = 170; y <= 230; y += 5)
        units += " Chopper:220:" + std::to_string(y);
    play(Scenery(TerrainType::Grass), units);
    ignite({190, 200});
    wait(2);
    EXPECT_TRUE(room().isDeadUnit);
    EXPECT_TRUE(isLevelOver());
}

TEST_F(PassiveUnitsTest, ACivilianIsLostWhoeverElseHasMarkedItsCell) {
    // In the first list the team's route from x 100 to 190 crosses the civilian's cell at 130; in
    // the second the disc of the explosive, 10 pixels away, covers it.
    for (const char* units : {"Civilian:130:100 Hoser:100:100", "Civilian:130:100 Boom:130:110 Hoser:100:300"}) {
        play(Scenery(TerrainType::Grass), units);
        drag({placeOf("Hoser0"), placeOf("Hoser0") + Point{90, 0}});
        secondsUntilArrival("Hoser0");
        ignite({130, 100});
        wait(1.1);
        EXPECT_TRUE(room().isDeadCivilian) << units;
        EXPECT_TRUE(isLevelOver());
    }
}

} // namespace
} // namespace kestrin
