/*
 * Leads hose teams from a hydrant or water through laying, backing up, retreating and losing a
 * hose. connectOn() leaves a team spraying at a hydrant, layHoseTo() walks it on with the hose
 * behind it, and the tests then count hose cells and wet cells. Places in the tests are plain map
 * coordinates, while a unit's own position grows with the map's scale. Several tests depend on a
 * press holding the game until the release, so the order of press, wait and release matters.
 */
#include "runtime/display/HitTest.hpp"
#include "runtime/display/Shape.hpp"
#include "units/Hose.hpp"
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

class HoserTest : public UnitTest {
protected:
    /// Leaves the team connected to a hydrant at (100, 100).
    void connectOn(const Scenery& scenery, const std::string& others = {}) {
        play(scenery, "FireHydrant:100:100 Hoser:60:100 " + others);
        drag({{60, 100}, {105, 105}});
        secondsUntilArrival("Hoser0");
        ASSERT_EQ(team().position(), (Point{100, 100} * room().mapScale));
        ASSERT_EQ(team().state, UnitState::Spray);
    }

    void layHoseTo(Point end) {
        drag({placeOf("Hoser0"), end});
        secondsUntilArrival("Hoser0");
    }

    Unit& team() { return unit("Hoser0"); }
    // A cell counts for as long as it names a unit whose hose lies on it, so 0 means that the hose
    // has let go of the ground.
    int hoseCells() {
        return countCells([](const TerrainCell& cell) { return cell.unitWithHose != nullptr; });
    }
};

TEST_F(HoserTest, AHoseSavesAHouse) {
    const auto garden =
        Scenery(TerrainType::Grass, 60, 40).with(TerrainType::Building, {155, 95, 10, 10}).lit({295, 0});
    // A round without units shows that the fire reaches the house when nobody stops it.
    play(garden, "");
    playToTheEnd();
    EXPECT_NE(cellAt({160, 100}).state, CellState::Alive);

    connectOn(garden.with(TerrainType::Sand, {90, 85, 45, 30}));
    layHoseTo({150, 100});
    playToTheEnd();
    EXPECT_EQ(cellAt({160, 100}).state, CellState::Alive);
}

TEST_F(HoserTest, TheEndOfThePathClingsToWater) {
    play(Scenery(TerrainType::Grass).with(TerrainType::WaterShallow, {200, 0, 10, 400}), "Hoser:100:100");
    press(onStage({100, 100}));
    // The water covers x 200 to 210. A pointer at 219 is still drawn back to 205 and plans a
    // connection, while 225 is left where it is as a plain move.
    for (const auto& [pointerX, markerX, action] : {std::tuple{205.0, 205, PlannedAction::Connect},
                                                    {219, 205, PlannedAction::Connect},
                                                    {225, 225, PlannedAction::Move},
                                                    {200, 200, PlannedAction::Connect}}) {
        move(onStage({pointerX, 100}));
        EXPECT_EQ(team().endPoint->x(), markerX);
        EXPECT_EQ(planOf("Hoser0"), action);
    }
    release(onStage({200, 100}));
    EXPECT_EQ(team().state, UnitState::Run);
    secondsUntilArrival("Hoser0");
    EXPECT_EQ(team().state, UnitState::Spray);
}

TEST_F(HoserTest, TheLimitCountsTheWholeHoseAtAnyScale) {
    // The first 90 pixels, from 100 to 190, count against the limit of 180, so the second drag
    // gets just 90 more and stops at 280. At 5 pixels a cell that makes 180 / 5 = 36 hose cells,
    // and the counts have to be the same on a scaled map.
    for (const double scale : {1.0, 2.4}) {
        useScale(scale);
        connectOn(Scenery(TerrainType::Grass));
        layHoseTo({190, 100});
        press(onStage({190, 100}));
        move(onStage({600, 100}));
        EXPECT_FALSE(room().isPaused()) << "the limit ends the drag";
        release(onStage({600, 100}));
        secondsUntilArrival("Hoser0");
        EXPECT_NEAR(placeOf("Hoser0").x, 280, 1e-6);
        EXPECT_EQ(hoseCells(), 36);
        EXPECT_EQ(wetCells(), 155);
    }
}

TEST_F(HoserTest, ASpellOfBurnOutModeLeavesTheHoseAsItWasLaid) {
    connectOn(Scenery(TerrainType::Sand));
    layHoseTo({200, 100});
    // After the spell the path still starts at the hydrant, so the hose already laid goes on
    // counting and the team gets no further than 100 + 180 = 280.
    send("unit:BURNOUT unit:NORMAL");
    layHoseTo({400, 100});
    EXPECT_EQ(team().path().points().front(), (Point{100, 100}));
    EXPECT_LE(team().x(), 280);
}

TEST_F(HoserTest, TeamsShareTheCellsThatTheyWet) {
    connectOn(Scenery(TerrainType::Tree), "Hoser:100:160");
    const TerrainCell& tree = cellAt({110, 100});
    // One team brings the multiplier of the tree to 0.4, and the second halves it to 0.2.
    EXPECT_DOUBLE_EQ(tree.wetMultiplier, 0.4);
    drag({{100, 160}, {100, 110}});
    secondsUntilArrival("Hoser1");
    EXPECT_DOUBLE_EQ(tree.wetMultiplier, 0.2);

    choose("Hoser0", "unhookButton");
    EXPECT_EQ(team().state, UnitState::Run);
    // When one of two teams leaves, the counter falls but the multiplier stays at 0.2. Just the
    // departure of the last one sets it back to 1.
    EXPECT_EQ(tree.sharedWaterCounter, 1);
    EXPECT_DOUBLE_EQ(tree.wetMultiplier, 0.2);
    send("unit:DISABLE");
    EXPECT_EQ(tree.wetMultiplier, 1);
    EXPECT_EQ(wetCells(), 0);
}

TEST_F(HoserTest, BacksUpAlongItsHoseAndTakesItAllIn) {
    connectOn(Scenery(TerrainType::Grass).with(TerrainType::Bush, {140, 0, 20, 400}));
    // The bends make sure that the team goes back along the hose as it was laid and not straight
    // to the hydrant.
    drag({{100, 100}, {163, 137}, {190, 91}});
    secondsUntilArrival("Hoser0");
    choose("Hoser0", "backupButton");
    wait(20);
    EXPECT_LT(distance(team().position(), {100, 100}), 1);
    EXPECT_EQ(team().state, UnitState::Spray);
    EXPECT_EQ(hoseCells(), 0);

    // With the hose all in, a second order must not take the team back along its first walk from
    // (60, 100).
    choose("Hoser0", "backupButton");
    wait(5);
    EXPECT_LT(distance(team().position(), {100, 100}), 1) << "the way to the hydrant is no hose";
}

TEST_F(HoserTest, ATapStopsAWalkingTeam) {
    connectOn(Scenery(TerrainType::Grass));
    drag({{100, 100}, {220, 100}});
    wait(3);
    click(onStage(placeOf("Hoser0")));
    const Point stop = team().position();
    wait(3);
    EXPECT_EQ(team().position(), stop);
    // The team sprays from the place where it was stopped, as it would at the end of its path.
    EXPECT_EQ(wetCells(), 155);
}

TEST_F(HoserTest, RetreatsFromFireButNotWhileTheGameIsHeld) {
    connectOn(Scenery(TerrainType::Sand).with(TerrainType::Tree, {200, 110, 5, 5}), "Chopper:400:300");
    layHoseTo({190, 100});
    // Pressing another unit holds the game, so the team must not react to the fire beside it until
    // the release.
    press(onStage({400, 300}));
    ignite({200, 110});
    wait(2);
    EXPECT_EQ(team().x(), 190);
    EXPECT_EQ(iconOf("Hoser0"), IconFrame::Working);

    release(onStage({400, 300}));
    EXPECT_TRUE(waitUntil([&] { return iconOf("Hoser0") == IconFrame::Retreating; }, 1));
    wait(2);
    // It backs off 7.5 pixels along its hose, just out of reach of the fire, and then works on.
    EXPECT_NEAR(team().x(), 182.5, 0.5);
    EXPECT_EQ(iconOf("Hoser0"), IconFrame::Working);
}

TEST_F(HoserTest, LooksOutForFireFifteenMapPixelsAroundAtAnyScale) {
    // Offsets in cells from the team's cell. At scale 2 a cell is 10 map pixels, so the look-out reaches half as far.
    for (const auto& [scale, cells, retreats] : {std::tuple{1.0, Point{2, 2}, true},
                                                 {1, {-3, 0}, false},
                                                 {1, {3, 0}, false},
                                                 {2, {1, 1}, true},
                                                 {2, {-2, 0}, false},
                                                 {2, {-1, -1}, true}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << ", cell " << cells.x << ", " << cells.y);
        useScale(scale);
        const Point fire = Point{200, 100} + cells * TerrainGrid::plainCellSide;
        play(Scenery(TerrainType::Sand)
                 .with(TerrainType::WaterShallow, {200, 100, 5, 5})
                 .with(TerrainType::Tree, {fire.x, fire.y, 5, 5}),
             "Hoser:200:130");
        drag({{200, 130}, {200, 100}});
        secondsUntilArrival("Hoser0");
        ASSERT_EQ(team().state, UnitState::Spray);
        ignite(fire);
        EXPECT_EQ(waitUntil([&] { return iconOf("Hoser0") == IconFrame::Retreating; }, 1.5), retreats);
    }
}

TEST_F(HoserTest, ATeamThatStopsNearAnEdgeOfTheMapGetsALargerTouchArea) {
    // The area doubles at 20 map pixels from an edge and stays plain at 25; y 460 is 20 from the
    // lower edge at 480. At scale 2 a place at 20 is 40 map pixels from the edge, so it stays
    // plain too.
    for (const auto& [scale, place, scaleOfArea] :
         {std::tuple{1.0, Point{20, 100}, 2.0}, {1, {25, 100}, 1}, {1, {400, 460}, 2}, {2, {20, 100}, 1}}) {
        useScale(scale);
        play(Scenery(TerrainType::Grass), "Hoser:100:100");
        drag({{100, 100}, place});
        secondsUntilArrival("Hoser0");
        EXPECT_EQ(team().childByName("touchArea")->scaleX(), scaleOfArea) << place.x << ", " << place.y;
        press(onStage(placeOf("Hoser0")));
        // A press brings the area back to its normal size.
        EXPECT_EQ(team().childByName("touchArea")->scaleX(), 1);
        release(onStage(placeOf("Hoser0")));
    }
}

TEST_F(HoserTest, LosesItsHoseToFireAndCanLayAnother) {
    connectOn(Scenery(TerrainType::Sand).with(TerrainType::Marsh, {130, 100, 5, 5}));
    layHoseTo({220, 100});
    // The marsh cell lies under the hose between 100 and 220. Its fire cuts off the water at once,
    // though the team itself stands well away from it.
    ignite({130, 100});
    EXPECT_EQ(team().state, UnitState::Run);
    EXPECT_EQ(iconOf("Hoser0"), IconFrame::HoseBurnt);
    EXPECT_EQ(wetCells(), 0);
    EXPECT_EQ(cellAt({130, 100}).typeOverride, Look::HoseFire);

    // The new path takes in the burnt hose, which also gives the cell its own look back, and leads
    // to the hydrant, where the team connects again.
    drag({{220, 100}, {160, 140}, {100, 110}});
    EXPECT_EQ(hoseCells(), 0);
    EXPECT_EQ(cellAt({130, 100}).typeOverride, Look::Own);
    secondsUntilArrival("Hoser0");
    EXPECT_EQ(team().state, UnitState::Spray);
}

TEST_F(HoserTest, ABurntHoseThatIsTakenInGoesOnFadingButLetsGoOfEverything) {
    // Its fire turns it red for a second, black for one, and then fades it for five.
    for (const double moment : {0.5, 3.0}) {
        SCOPED_TRACE("taken in after " + formatNumber(moment) + " s");
        connectOn(Scenery(TerrainType::Sand).with(TerrainType::Marsh, {130, 100, 5, 5}));
        layHoseTo({220, 100});
        ignite({130, 100});
        wait(moment);
        const double faded = hose().alpha();

        // The press holds the game, but the tint fades all the same.
        press(onStage({220, 100}));
        EXPECT_EQ(hoseCells(), 0);
        EXPECT_FALSE(hose().childAt(1)->visible());
        wait(0.6);
        // In 0.6 seconds the tint has gone, while alpha has not moved because the press holds the
        // game.
        EXPECT_EQ(hoseDrawing().tint(), Tint{});
        EXPECT_EQ(hose().alpha(), faded);
        move(onStage({160, 140}));
        release(onStage({100, 60}));

        // The held 0.6 seconds do not count for the fade, so this makes five seconds since the
        // fire: past the two of red and black, but before the end at seven.
        wait(5 - moment);
        EXPECT_TRUE(isHoseDrawn());
        EXPECT_EQ(hoseDrawing().tint(), Tint{});
        EXPECT_GT(hose().alpha(), 0);
        EXPECT_LT(hose().alpha(), 1);
        // Climbs from whatever is hit up to the root to show that the fading hose no longer
        // catches the pointer.
        const DisplayObject* target = HitTest(onStage({180, 100})).targetIn(stage());
        for (; target; target = target->parent())
            EXPECT_NE(target, &hose());
        // At 7.5 seconds the fade is over. The drawing is gone, and alpha is back at 1 so that the
        // next hose is visible.
        wait(2.5);
        EXPECT_FALSE(isHoseDrawn());
        EXPECT_EQ(hose().alpha(), 1);
        EXPECT_FALSE(tweens().isTweening(hose()) || tweens().isTweening(hoseDrawing()));
    }
}

TEST_F(HoserTest, AHoseLaidWhileABurntOneFadesKeepsItsLook) {
    connectOn(Scenery(TerrainType::Sand).with(TerrainType::Marsh, {130, 100, 5, 5}));
    layHoseTo({160, 100});
    ignite({130, 100});
    drag({{160, 100}, {150, 125}, {105, 105}});
    // Arriving within four seconds leaves the old hose still fading when the new one is laid.
    EXPECT_LT(secondsUntilArrival("Hoser0"), 4);
    ASSERT_TRUE(isHoseDrawn());

    layHoseTo({100, 125});
    // Seven seconds outlast the old fade, whose end must neither hide the new hose nor leave it
    // tinted.
    wait(7);
    EXPECT_TRUE(isHoseDrawn());
    EXPECT_EQ(hose().alpha(), 1);
    EXPECT_EQ(hoseDrawing().tint(), Tint{});
}

TEST_F(HoserTest, LosesEverythingByWalkingIntoFire) {
    // Road around the marsh cell leaves it as the one fire, right on the path from 100 to 220.
    connectOn(Scenery(TerrainType::Road).with(TerrainType::Marsh, {160, 100, 5, 5}));
    ignite({160, 100});
    // At this speed the team outruns its own look-out.
    tweens().setTimeScale(8);
    drag({{100, 100}, {220, 100}});
    EXPECT_TRUE(waitUntil([&] { return team().state == UnitState::Run; }, 2));
    EXPECT_EQ(iconOf("Hoser0"), IconFrame::OnFire);
    // Both counts are at least 0, so a sum of 0 means that hose and water are both gone.
    EXPECT_EQ(hoseCells() + wetCells(), 0);
}

} // namespace
} // namespace kestrin
