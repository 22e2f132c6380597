/*
 * Burns small maps given as rows of characters and checks the cells as time passes. Tests start a
 * level, let the clock run and compare a row of states with a short text. Chance is ruled out by a
 * probability of 1 or repeated by a fixed seed, so the times and maps are exact.
 */
#include "support/game/MapRoomTest.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {
namespace {

/// Grass spreads after 5 seconds without wind, and is out after 10.
const std::string fiveSeconds = " PARAM-_burnTimeMinGrass='5' PARAM-_burnTimeMaxGrass='5' ";

class FireTest : public MapRoomTest {
protected:
    /// F burns, x is dead, o is scorched.
    std::string row(int index) const {
        // The letter is looked up by the number of the state, so this text must follow the order
        // of `CellState`.
        std::string text;
        for (int column = 0; column < room().terrain.columns(); ++column)
            text += ".FFFxxxoc "[static_cast<int>(cell(column, index).state)];
        return text;
    }
};

TEST_F(FireTest, ScorchesAtOnceSpreadsLaterBurnsOutAndEndsTheLevel) {
    startLevel({.rows = {"*..s."}, .attributes = fiveSeconds + "PARAM-_chanceOfFireSpreading='1'"});
    EXPECT_EQ(row(0), "Fo. .");
    // Each fire spreads after 5 seconds and dies after 10. The third cell catches at 10 and is out
    // at 20; the level ends a second later, between 20.9 and 21.1. The sand saves the last cell.
    wait(4.9);
    EXPECT_EQ(row(0), "Fo. .");
    wait(0.2);
    EXPECT_EQ(row(0), "FFo .");
    wait(5);
    EXPECT_EQ(row(0), "xFF .");
    wait(10.8);
    EXPECT_EQ(row(0), "xxx .");
    EXPECT_FALSE(isLevelOver());
    wait(0.2);
    EXPECT_TRUE(isLevelOver());
}

TEST_F(FireTest, NeighboursTakeTheRollsInOrderWithTheWindsShift) {
    const TestLevel level{.rows = {"TTT", "T*T", "TTT"},
                          .attributes = fiveSeconds + "PARAM-_chanceOfFireSpreading='0.5' PARAM-_windX='0.3' "
                                                      "PARAM-_windY='-0.4' PARAM-_levelDifficulty='0.1'"};
    // Row by row without the centre. Upwards gives 0.5 + 0.4 = 0.9 and left 0.5 - 0.3 = 0.2; a
    // corner is the mean of its two sides, here 0.55.
    constexpr double chances[] = {0.55, 0.9, 0.85, 0.2, 0.8, 0.15, 0.1, 0.45};
    Random sameRolls(7);
    const Random random(7);
    buildLevels({level});

    // The first roll is never used, and the cursor goes on from one level to the next.
    sameRolls.next();
    for (int round = 0; round < 10; ++round) {
        restartLevel();
        sameRolls.next();
        wait(0.3);
        for (int index = 0; index < 8; ++index) {
            const int place = index < 4 ? index : index + 1;
            // Stops at the first mismatch, since later rolls would be compared out of step.
            ASSERT_EQ(cell(place % 3, place / 3).isBurning(), sameRolls.next() < chances[index]) << round << index;
        }
    }
}

TEST_F(FireTest, WaterPreventsShortensAndEndsAFire) {
    startLevel({.rows = {".*s.s."}, .attributes = fiveSeconds + "PARAM-_windX='0.9' PARAM-_levelDifficulty='10'"});
    // Against the wind its chance is below 0, as its multiplier is.
    cell(0, 0).wetMultiplier = -2;
    cell(3, 0).sharedWaterCounter = 1;
    room().CatchTreeOnFire(&cell(3, 0), 1000);
    room().CatchTreeOnFire(&cell(5, 0), 1000);
    room().killTree(cell(5, 0));
    // Two negative factors give a positive product, yet the first cell must only be scorched.
    EXPECT_EQ(row(0), "oF F x");
    wait(6.1);
    EXPECT_EQ(row(0), "oF x x");
    wait(49.5);
    EXPECT_EQ(field("numTreesOnFire"), 0);
}

TEST_F(FireTest, JumpsByEmberOrInBurnOutModeAtOnce) {
    startLevel(
        {.rows = {"*sss."}, .attributes = fiveSeconds + "PARAM-_chanceOfFireJumping='1' PARAM-_fireJumpDistance='4'"});
    // The ember leaves after 5 seconds and flies for about one; in burn-out mode the jump takes no
    // flight.
    wait(5.9);
    EXPECT_EQ(row(0), "F   .");
    wait(0.2);
    EXPECT_EQ(row(0), "F   F");

    ostrel::isBurnOut = true;
    restartLevel();
    wait(5.05);
    EXPECT_EQ(row(0), "F   F");
}

TEST_F(FireTest, TheSameSeedBurnsTheSameCellsAtAnySpeed) {
    const auto burn = [&](std::uint64_t seed, double speed) {
        const Random random(seed);
        startLevel({.rows = {".b.", "T*.", ".T."}, .cellsPerCharacter = 8, .attributes = "PARAM-_windX='0.1'"});
        tweens().setTimeScale(speed);
        EXPECT_TRUE(waitUntil([&] { return isLevelOver(); }, 600));
        std::string map;
        for (int index = 0; index < room().terrain.rows(); ++index)
            map += row(index);
        return map;
    };
    const std::string first = burn(3, 10);
    EXPECT_EQ(burn(3, 40), first);
    EXPECT_NE(burn(4, 40), first);
}

TEST_F(FireTest, ShowsOnTileSeamsAndLeavesRoadsAlone) {
    setMapScale(2.2);
    startLevel({.rows = {"..", "=."}, .cellsPerCharacter = 20});
    const auto redOf = [&](int column, int row) {
        const Point middle = onStage({column * 5 + 2.5, row * 5 + 2.5});
        return screenshot().pixel(toInt(middle.x), toInt(middle.y)) >> 16 & 0xFF;
    };
    // Four cells around the corner where the map's characters meet. The last is road: it burns,
    // but its picture must not change.
    for (const auto& [column, row] : {std::pair(20, 20), {20, 19}, {19, 19}, {19, 20}})
        room().CatchTreeOnFire(&cell(column, row), 1000);
    EXPECT_GT(redOf(20, 20), 200);
    EXPECT_GT(redOf(20, 19), 200);
    EXPECT_GT(redOf(19, 19), 200);
    EXPECT_TRUE(cell(19, 20).isBurning());
    EXPECT_EQ(redOf(19, 20), redOf(5, 5));

    room().BlitIt(cell(20, 20), Look::Blank);
    EXPECT_EQ(redOf(20, 20), redOf(5, 5));
}

} // namespace
} // namespace kestrin
