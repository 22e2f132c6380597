/*
 * Drives teams with pointer drags and checks the path that results, the time it takes, what
 * signals and pauses do to it, and the button menu around a team. A test starts a level with
 * play(), drags from the place of a unit, and often lets secondsUntilArrival() run frames until
 * the end marker disappears. The expected times rest on one rule: 2 seconds for each step of 30
 * pixels on ground of factor 1.
 */
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

using PathTest = UnitTest;
using testing::ElementsAre;

TEST_F(PathTest, ADragLaysPointsOneStepApartAndTheTeamWalksThemAtItsSpeed) {
    play(Scenery(TerrainType::Grass), "Chopper:100:100");
    drag({{100, 100}, {200, 100}});
    EXPECT_THAT(unit("Chopper0").path().points(),
                ElementsAre(Point{100, 100}, Point{130, 100}, Point{160, 100}, Point{190, 100}, Point{200, 100}));
    EXPECT_NEAR(secondsUntilArrival("Chopper0"), 2.0 * 100 / 30, 0.05);
    EXPECT_EQ(cellAt({200, 100}).unitOnThisSpot, &unit("Chopper0"));
    EXPECT_EQ(cellAt({100, 100}).unitOnThisSpot, nullptr);
}

TEST_F(PathTest, TheTerrainSetsThePace) {
    for (const auto& [ground, factor] : {std::pair{TerrainType::Road, 1.5},
                                         {TerrainType::Lawn, 1},
                                         {TerrainType::Bush, 0.5},
                                         {TerrainType::Tree, 0.25}}) {
        play(Scenery(ground), "Chopper:100:100");
        drag({{100, 100}, {160, 100}});
        // The 60 pixels are two steps, or 4 seconds at factor 1, which gives about 2.67 seconds on
        // road and 16 under trees.
        EXPECT_NEAR(secondsUntilArrival("Chopper0"), 4 / factor, 0.05) << toText(ground);
    }
}

TEST_F(PathTest, LengtheningAPathHoldsTheGameAndLeavesTheTeamWhereItIs) {
    play(Scenery(TerrainType::Grass), "Hoser:100:100");
    drag({{100, 100}, {220, 100}});
    wait(2);
    press(onStage({220, 100}));
    const double x = unit("Hoser0").x();
    move(onStage({220, 190}));
    wait(3);
    EXPECT_NEAR(unit("Hoser0").x(), x, 1e-6);
    release(onStage({220, 190}));
    // The path is now 120 + 90 = 210 pixels long. The first 2 seconds covered 30 of them, so 180
    // remain, which take 12 seconds.
    EXPECT_NEAR(secondsUntilArrival("Hoser0"), 2.0 * 180 / 30, 0.1);
    EXPECT_EQ(unit("Hoser0").position(), (Point{220, 190}));
}

TEST_F(PathTest, ADragThatLeavesTheWindowEndsAtItsLastPlaceOnTheMap) {
    play(Scenery(TerrainType::Grass), "Hoser:100:100 Hoser:-500:9e99 Boom:1e12:0 Helicopter:5000:0");
    drag({{100, 100}, {40, 100}, {-300, 100}});
    EXPECT_FALSE(room().isPaused());
    secondsUntilArrival("Hoser0");
    EXPECT_EQ(unit("Hoser0").position(), (Point{40, 100}));
}

TEST_F(PathTest, TheSignalSwitchesUnitsOffAndOn) {
    play(Scenery(TerrainType::Grass), "Hoser:100:100");
    for (const char* off : {"unit:DISABLE", "unit:BURNOUT"}) {
        send(off);
        drag({{100, 100}, {200, 100}});
        EXPECT_TRUE(unit("Hoser0").path().points().empty());
        // The repeated NORMAL must not make a unit react twice: the drag after the loop may send
        // UNIT_OFF only once.
        send("unit:NORMAL unit:NORMAL");
    }
    listen("music");
    drag({{100, 100}, {200, 100}});
    EXPECT_THAT(heard, ElementsAre("music:UNIT_OFF:"));
}

TEST_F(PathTest, AMenuOpensTowardsTheMiddleAndClosesWhenAnotherOpens) {
    play(Scenery(TerrainType::Grass), "Hoser:600:240 Chopper:100:100");
    openMenu("Hoser0");
    // The buttons lie 60 pixels from the team, on its left because it stands right of the middle.
    // For the diagonal ones 60 / √2 is 42.4, so x is 600 - 42.4 = 557.6.
    for (const auto& [button, place] : {std::pair{"depthButton", Point{540, 240}},
                                        {"backupButton", Point{557.6, 197.6}},
                                        {"unhookButton", Point{557.6, 282.4}}})
        EXPECT_LT(distance(menuButton("Hoser0", button).localToGlobal({}), place), 0.1) << button;
    openMenu("Chopper0");
    EXPECT_EQ(unit("Hoser0").childByName("menu")->scaleX(), 0);
}

TEST_F(PathTest, TheDepthButtonUncoversTheTeamBelow) {
    play(Scenery(TerrainType::Grass), "Hoser:100:100 Chopper:100:100");
    // Both teams share one place and the Chopper lies on top, so the click that opens the menu
    // reaches it first.
    choose("Chopper0", "depthButton");
    drag({{100, 100}, {200, 100}});
    EXPECT_GT(unit("Hoser0").path().length(), 0);
}

} // namespace
} // namespace kestrin
