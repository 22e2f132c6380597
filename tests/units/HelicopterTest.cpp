/*
 * Flies a helicopter between water, fires and other units, and checks what it carries, where it
 * drops it and what becomes of the passengers. Most tests follow one pattern: play() sets the
 * scene, one flyTo() takes up a load, the next delivers it. The craft's state tells what it has on
 * board: DropWater and DropUnit mean a load that is still to be dropped, and Fly follows once the
 * water is gone. Isolated fires on sand keep a level running for as long as a test needs it.
 */
#include "game/SavedGame.hpp"
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

class HelicopterTest : public UnitTest {
protected:
    // The lake is a strip 80 pixels wide along the left edge, so a flight to x 60 ends over deep
    // water.
    static Scenery withLake(TerrainType ground) {
        return Scenery(ground).with(TerrainType::WaterDeep, {0, 0, 80, 480});
    }

    // Waits for the end marker and not for the goal, because the two can differ: a drag to (210,
    // 110) ends at the civilian standing on (200, 100). The marker is read after the drag, which
    // sets it.
    void flyTo(Point goal) {
        drag({placeOf("Helicopter0"), goal});
        const Point end = craft().endPoint->position();
        ASSERT_TRUE(waitUntil([&] { return craft().position() == end; }, 30));
    }

    Unit& craft() { return unit("Helicopter0"); }
};

TEST_F(HelicopterTest, AShuttlePutsAFireOut) {
    const auto grove = withLake(TerrainType::Sand).with(TerrainType::Tree, {180, 80, 100, 40}).lit({200, 100});
    play(grove, "Helicopter:120:100");
    // Left alone, the fire costs the player every star, which gives the three stars of the second
    // round their meaning.
    playToTheEnd();
    EXPECT_EQ(field("starCount").toNumber(), 0);

    play(grove, "Helicopter:120:100");
    flyTo({60, 100});
    EXPECT_EQ(craft().state, UnitState::DropWater);
    flyTo({200, 100});
    playToTheEnd();
    EXPECT_EQ(field("starCount").toNumber(), 3);
}

TEST_F(HelicopterTest, TheShuttleFollowsItsAnchorsAndEndsWhereNothingBurns) {
    // The third fire is out of the way at (700, 400) and keeps the level from ending when the
    // other two are out.
    play(withLake(TerrainType::Sand)
             .with(TerrainType::Marsh, {200, 100, 5, 5})
             .with(TerrainType::Marsh, {200, 200, 5, 5})
             .with(TerrainType::Marsh, {700, 400, 5, 5})
             .lit({200, 100})
             .lit({200, 200})
             .lit({700, 400}),
         "Helicopter:120:100");
    flyTo({60, 100});
    flyTo({200, 100});
    EXPECT_FALSE(cellAt({200, 100}).isBurning());

    wait(2.5);
    // Drags the fire end of the shuttle, not the craft, which has left (200, 100) by now. The next
    // load goes to the new place.
    drag({{200, 100}, {200, 200}});
    ASSERT_TRUE(waitUntil([&] { return craft().position() == Point{200, 200}; }, 10));
    EXPECT_FALSE(cellAt({200, 200}).isBurning());

    listen("effectPlay");
    // The pumping sound marks the moment when the craft is back at the lake.
    ASSERT_TRUE(waitUntil([&] { return !heard.empty(); }, 10));
    wait(4.5);
    drag({{60, 100}, {40, 300}});
    wait(5);
    // With nothing left to burn there, the craft hovers loaded at the fire end. Moving the water
    // end does not send it off again, and no second pumping is heard.
    EXPECT_EQ(craft().position(), (Point{200, 200}));
    EXPECT_EQ(craft().state, UnitState::DropWater);
    EXPECT_THAT(heard, testing::ElementsAre("effectPlay:HelicopterPumpingWater:"));
}

TEST_F(HelicopterTest, ATapDropsTheLoadWhichIsLargerInARatedGameAndEvaporates) {
    // The number of wet cells depends on the rating, 31 or 45, and not on the scale of the map.
    // The rating is saved before play() so that the new level can take it up.
    for (const auto& [scale, isRated, cells] : {std::tuple{1.0, false, 31}, {2.2, false, 31}, {1.0, true, 45}}) {
        useScale(scale);
        SavedGame().set("isGameRated", isRated);
        play(withLake(TerrainType::Tree), "Helicopter:120:100");
        flyTo({60, 100});
        flyTo({200, 100});
        // Without a fire in reach, arriving does not release the water; it takes the tap.
        EXPECT_EQ(wetCells(), 0);
        click(onStage({200, 100}));
        EXPECT_EQ(wetCells(), cells);
        EXPECT_NEAR(cellAt({200, 100}).wetMultiplier, 0.22, 1e-9);
        wait(7.1);
        EXPECT_EQ(wetCells(), 0);
    }
}

TEST_F(HelicopterTest, LooksForFireInASquareOfSixCellsAroundWhereItHovers) {
    // Offsets in cells from the one nearest to the helicopter; the corners of the square lie beyond the drop's reach.
    for (const auto& [cells, drops] :
         {std::pair{Point{-3, -3}, true}, {{2, -3}, true}, {{3, 0}, false}, {{0, -4}, false}}) {
        const Point fire = Point{200, 100} + cells * TerrainGrid::plainCellSide;
        play(withLake(TerrainType::Sand).with(TerrainType::Tree, {fire.x, fire.y, 5, 5}).lit(fire),
             "Helicopter:120:100");
        flyTo({60, 100});
        flyTo({200, 100});
        // The fire burns on in all four cases, so just the craft's state can tell whether the
        // water was dropped.
        ASSERT_TRUE(cellAt(fire).isBurning());
        EXPECT_EQ(craft().state, drops ? UnitState::Fly : UnitState::DropWater) << cells.x << ", " << cells.y;
    }
}

TEST_F(HelicopterTest, ARescueFreesTheCellAndTakesUpTheNewOne) {
    const auto clearing = Scenery(TerrainType::Sand).with(TerrainType::Grass, {180, 80, 60, 40}).lit({235, 100});
    // The civilian stands on grass that is about to burn. Set down on the sand at (400, 300) they
    // live; carried round and put back on (200, 100) they are lost.
    for (const Point landing : {Point{400, 300}, Point{200, 100}}) {
        play(clearing, "Helicopter:120:100 Civilian:200:100");
        flyTo({210, 110});
        EXPECT_TRUE(unit("Civilian0").isCarried());
        EXPECT_EQ(cellAt({200, 100}).unitOnThisSpot, nullptr);
        // The drag starts at (200, 100) because the craft came to rest there, over the civilian.
        drag({{200, 100}, {260, 200}, landing});
        playToTheEnd();
        EXPECT_EQ(unit("Civilian0").position(), landing);
        EXPECT_EQ(room().isDeadCivilian, (landing == Point{200, 100}));
    }
}

TEST_F(HelicopterTest, ACivilianSetDownInDeepWaterOrInFlamesIsLost) {
    const auto shore = withLake(TerrainType::Tree).with(TerrainType::WaterShallow, {80, 0, 20, 480}).lit({300, 100});
    // From the left, x 40 is deep water, 90 is the shallow strip from 80 to 100, and 300 is the
    // burning tree. Only the shallow water leaves the civilian unharmed, and a loss ends the
    // level.
    for (const auto& [x, icon] :
         {std::pair{90.0, IconFrame::Idle}, {40, IconFrame::Drowning}, {300, IconFrame::OnFire}}) {
        play(shore, "Civilian:200:100 Helicopter:120:100");
        flyTo({200, 100});
        flyTo({x, 100});
        EXPECT_EQ(iconOf("Civilian0"), icon);
        EXPECT_EQ(room().isDeadCivilian, icon != IconFrame::Idle);
        EXPECT_EQ(isLevelOver(), icon != IconFrame::Idle);
    }
}

TEST_F(HelicopterTest, SetsAHoseTeamDownAtAHydrantAndCuttersReadyToCut) {
    play(Scenery(TerrainType::Grass), "FireHydrant:400:100 Hoser:200:100 Chopper:300:300 Helicopter:120:100");
    // The team has orders to walk to (200, 400) when it is picked up. They must not live on after
    // the flight: it has to end up at the hydrant and spray.
    drag({{200, 100}, {200, 400}});
    flyTo({200, 100});
    EXPECT_EQ(craft().state, UnitState::DropUnit);
    // The goal is a little off the hydrant, yet the team is set down exactly on it.
    flyTo({410, 115});
    EXPECT_EQ(unit("Hoser0").position(), (Point{400, 100}));
    EXPECT_EQ(unit("Hoser0").state, UnitState::Spray);

    flyTo({300, 300});
    flyTo({500, 300});
    EXPECT_EQ(unit("Chopper0").state, UnitState::Cut);
    EXPECT_EQ(unit("Chopper0").scaleX(), 1);
}

TEST_F(HelicopterTest, ADragToTheEdgeScrollsTheMap) {
    play(Scenery(TerrainType::Grass, 240, 96), "Helicopter:120:100");
    press(onStage({120, 100}));
    move({780, 200});
    wait(1);
    EXPECT_EQ(room().position(), (Point{-400, 0}));
    release({780, 200});
    // The pointer is at 780 on the stage and the map has moved by -400, so the path ends at 780 +
    // 400 = 1180 on the map.
    EXPECT_EQ(craft().path().points().back(), (Point{1180, 200}));
}

} // namespace
} // namespace kestrin
