/*
 * Sends cutting teams across small maps and checks what they cut, what they spare and how they
 * behave when fire blocks the way. The button choice comes before the drag, because it decides
 * whether the team cuts along its path or just walks. Cells are counted after the arrival, when
 * the work along the path is done.
 */
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

using ChopperTest = UnitTest;

TEST_F(ChopperTest, ABreakFromEdgeToEdgeStopsTheFire) {
    const auto meadow = Scenery(TerrainType::Grass, 60, 24).with(TerrainType::Building, {250, 50, 10, 10}).lit({5, 60});
    // The round without a cut proves that the fire does reach the building; otherwise its survival
    // in the second round would mean nothing.
    for (const bool cuts : {false, true}) {
        play(meadow, "Chopper:150:0");
        if (cuts) {
            choose("Chopper0", "cutButton");
            drag({{150, 0}, {151, 100}});
            // The drag ends at y 100, but the map is 24 cells of 5 pixels high. The path is
            // carried on to the edge at 120, so no gap is left for the fire.
            EXPECT_EQ(unit("Chopper0").path().points().back(), (Point{151, 120}));
        }
        playToTheEnd();
        EXPECT_EQ(cellAt({250, 50}).state == CellState::Alive, cuts);
    }
}

TEST_F(ChopperTest, CutsOnlyWhatLivesAndCountsEachCellOnce) {
    play(Scenery(TerrainType::Bush).with(TerrainType::Building, {120, 100, 5, 5}), "Chopper:100:102");
    const int bushes = room().terrain.intactCount(TerrainType::Bush);
    choose("Chopper0", "cutButton");
    listen("effectPlay");
    drag({{100, 102}, {140, 102}});
    EXPECT_THAT(heard, testing::ElementsAre("effectPlay:Chainsaw:"));
    secondsUntilArrival("Chopper0");

    EXPECT_EQ(cellAt({120, 100}).state, CellState::Alive);
    const int cut = countCells([](const TerrainCell& cell) { return cell.state == CellState::Cut; });
    // From x 100 to 140 there are nine columns of 5 pixels, cut two rows deep, less the one
    // building cell in the way: 17.
    EXPECT_EQ(cut, 2 * 9 - 1);
    EXPECT_EQ(room().terrain.intactCount(TerrainType::Bush), bushes - cut);

    choose("Chopper0", "runButton");
    drag({{140, 102}, {140, 130}});
    secondsUntilArrival("Chopper0");
    // After a switch to running, the same team leaves the bushes on its way untouched.
    EXPECT_EQ(cellAt({140, 125}).state, CellState::Alive);
}

TEST_F(ChopperTest, WaitsInAFireAndGoesOnWhenItHasDied) {
    // The second fire outlasts the first, and with it the level.
    play(Scenery(TerrainType::Sand)
             .with(TerrainType::Grass, {130, 100, 5, 5})
             .with(TerrainType::Marsh, {400, 400, 5, 5})
             .lit({130, 100})
             .lit({400, 400}),
         "Chopper:100:100 Chopper:130:60");
    drag({{100, 100}, {160, 100}});
    drag({{130, 60}, {130, 150}});
    wait(5);
    // The team stops just short of the burning cell at 130 and waits there, keeping its path.
    EXPECT_NEAR(unit("Chopper0").x(), 127.5, 0.5);
    EXPECT_EQ(iconOf("Chopper0"), IconFrame::OnFire);
    secondsUntilArrival("Chopper0");
    EXPECT_EQ(unit("Chopper0").x(), 160);
    EXPECT_EQ(iconOf("Chopper0"), IconFrame::Idle);
    wait(3);
    EXPECT_EQ(unit("Chopper1").y(), 150);
}

} // namespace
} // namespace kestrin
