/*
 * Takes the bomber through its cycle: a countdown, the choice of the bomber, a line drawn on the
 * map, the run and the recharge. The countdown text serves as the signal for the next step, since
 * a toggle before "READY!" has no effect. Results are read from the wet cells, the room's flags
 * and the heard button commands.
 */
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

class BomberTest : public UnitTest {
protected:
    std::string countdown() { return unit("Bomber0").getField("bomberCountdown")->toText(); }

    // Uses ASSERT, which ends just this helper on failure; the calling test goes on.
    void selectWhenReady() {
        ASSERT_TRUE(waitUntil([&] { return countdown() == "READY!"; }));
        send("bomber:TOGGLE");
        ASSERT_EQ(countdown(), "DRAW LINE!");
    }
};

TEST_F(BomberTest, TheCountdownComesFromTheUnitList) {
    // The last number of an entry is the countdown in seconds, and 180 applies when it is left
    // out. The bonus takes off a fifth: 120 becomes 96, shown as 01:36.
    for (const auto& [entry, hasBonus, text] : {std::tuple{"Bomber:0:0:120", false, "02:00"},
                                                {"Bomber:0:0:120", true, "01:36"},
                                                {"Bomber:0:0", false, "03:00"},
                                                {"Bomber:0:0:0", false, "READY!"}}) {
        ostrel::isFacebookActivated = hasBonus;
        play(Scenery(TerrainType::Grass), entry);
        EXPECT_EQ(countdown(), text) << entry;
    }
}

TEST_F(BomberTest, ARunPutsOutALineOfFireAndMustBeFollowedByARecharge) {
    // The sand is laid first and the marsh cell on top of it, so the fire at (700, 400) burns cut
    // off from the grass.
    auto meadow = Scenery(TerrainType::Grass).with(TerrainType::Sand, {690, 390, 25, 25});
    meadow = meadow.with(TerrainType::Marsh, {700, 400, 5, 5}).lit({700, 400});
    play(meadow.lit({220, 200}).lit({270, 210}).lit({300, 190}), "Bomber:0:0:1 Hoser:200:200");
    send("bomber:TOGGLE");
    EXPECT_FALSE(room().isBomberSelected);
    selectWhenReady();

    listen("waterBomberButton");
    // The press lands on the hose team, but with the bomber selected it begins a line and gives
    // the team no path.
    press(onStage({200, 200}));
    move(onStage({500, 200}));
    EXPECT_EQ(unit("Bomber0").path().points().size(), 7);
    EXPECT_FALSE(room().isPaused());
    release(onStage({500, 200}));
    EXPECT_TRUE(unit("Hoser0").path().points().empty());

    wait(3);
    // During the run neither command selects the bomber again.
    send("bomber:TOGGLE bomber:ENABLE");
    EXPECT_FALSE(room().isBomberSelected);
    wait(4.7);
    EXPECT_THAT(heard, testing::ElementsAre("waterBomberButton:SHOW:", "waterBomberButton:RESET:"));
    EXPECT_EQ(unit("Bomber0").position(), (Point{560, 200}));
    EXPECT_EQ(cellAt({250, 200}).wetMultiplier, -2);
    // The water has dried up by now, so what still stands at the end was saved by the run itself.
    wait(7.2);
    EXPECT_EQ(wetCells(), 0);
    playToTheEnd();
    EXPECT_EQ(cellAt({400, 300}).state, CellState::Alive);
}

TEST_F(BomberTest, AShortLineStartsNoRunAndAReleaseOffTheMapIsHeard) {
    play(Scenery(TerrainType::Grass, 80, 40), "Bomber:0:0:1");
    selectWhenReady();
    // A line of 80 pixels is too short and leaves the bomber selected, so another can be drawn at
    // once.
    drag({{100, 100}, {180, 100}});
    EXPECT_TRUE(room().isBomberSelected);
    EXPECT_FALSE(room().isPaused());

    drag({{100, 100}, {200, 100}, {200, -50}});
    EXPECT_FALSE(room().isBomberSelected);
    EXPECT_TRUE(waitUntil([&] { return wetCells() > 0; }, 3));
}

TEST_F(BomberTest, IsGroundedInBurnOutMode) {
    play(Scenery(TerrainType::Grass), "Bomber:0:0:1");
    selectWhenReady();
    // The mode is switched on after the selection, so it is the run itself that has to be held
    // back.
    ostrel::isBurnOut = true;
    drag({{100, 100}, {400, 100}});
    wait(5);
    EXPECT_EQ(wetCells(), 0);
}

} // namespace
} // namespace kestrin
