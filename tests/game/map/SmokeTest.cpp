/*
 * Checks when smoke rises, where it goes and how it ends. Each test puts puffs on cells, lets time
 * pass and judges the smoke by the bounds of what it has drawn. Chance is made repeatable by a
 * seeded Random that is alive while a puff is created; a second one with the same seed then
 * foretells the draws.
 */
#include "game/map/Smoke.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/display/Graphics.hpp"
#include "support/game/MapRoomTest.hpp"

namespace kestrin {
namespace {

class SmokeTest : public MapRoomTest {
protected:
    /// What the smoke covers after that time: empty when there is none.
    Rect drawnLater(Smoke& smoke, double seconds = 1) {
        // The time adds up over calls on the same smoke, so a later call sees an older puff. The
        // drawing is brought up to date only by BlitSmoke, which has to come before the bounds are
        // read.
        wait(seconds);
        smoke.BlitSmoke();
        return smoke.graphics().bounds();
    }
};

TEST_F(SmokeTest, EachTypeSmokesByItsShareAndABigFireLess) {
    startLevel({.rows = {"Tb.Hm"}});
    // One share for each character of the row, in the same order.
    constexpr double shares[] = {0.8, 0.4, 0.3, 1, 0.5};
    for (int column = 0; column < 5; ++column) {
        for (const int numTreesOnFire : {0, 599, 1199}) {
            for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                Smoke smoke(room());
                {
                    // The inner block ends the seeded source right after the puff is made, so each
                    // round starts afresh from its own seed.
                    const Random random(seed);
                    smoke.createNewSmoke(cell(column, 0), numTreesOnFire, 1);
                }
                // The puff rises if the first draw, scaled up by the size of the fire, is below
                // the type's share. For 0 and 599 burning trees the factor is 1; for 1199 it is
                // 1200 / 600 = 2, so a share of 0.8 then needs a draw below 0.4.
                const double roll = Random(seed).next() * std::max(1.0, (numTreesOnFire + 1) / 600.0);
                EXPECT_EQ(!drawnLater(smoke).isEmpty(), roll < shares[column]) << column << ' ' << numTreesOnFire;
            }
        }
    }
}

TEST_F(SmokeTest, APuffDriftsWithTheWindAndFades) {
    startLevel({.rows = {"HHHHHHHHHH"}, .attributes = "PARAM-_windX='0.6'"});
    const double windPower = field("windPower").toNumber();
    Smoke smoke(room());
    {
        const Random random(3);
        smoke.createNewSmoke(cell(0, 0), 1, windPower);
    }
    // The chance, the colour, and then the puff's stamina are drawn.
    Random sameDraws(3);
    sameDraws.next();
    sameDraws.next();
    // The draw gives a whole number from 4 to 10, so the stamina lies between 0.4 and 1. With a
    // wind of 0.6 the puff drifts between 120 and 300 pixels.
    const double stamina = (std::floor(sameDraws.next() * 7) + 4) / 10;
    const double life = 20 * windPower * stamina;
    const Point start{2.5, 2.5};
    const double drift = 500 * stamina * 0.6;

    double previous = start.x;
    for (int step = 0; step < 3; ++step) {
        const Rect drawn = drawnLater(smoke);
        ASSERT_FALSE(drawn.isEmpty()) << step;
        EXPECT_GT(drawn.centre().x, previous);
        EXPECT_DOUBLE_EQ(drawn.centre().y, start.y);
        previous = drawn.centre().x;
    }
    // Three seconds have passed already, so this looks 0.1 seconds before the end of the puff's
    // life, when it has almost covered its whole drift. The 0.2 seconds after that take it past
    // the end.
    const Rect last = drawnLater(smoke, life - 3.1);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_NEAR(last.centre().x, start.x + drift, drift * 0.02);
    EXPECT_TRUE(drawnLater(smoke, 0.2).isEmpty());
}

TEST_F(SmokeTest, OnlyWindRaisesAPuffAndItStartsOnItsCell) {
    startLevel({.rows = {"HHHH"}});
    // A wind power of zero or less must raise nothing. The cells are of the type whose share is 1,
    // so chance cannot be the reason for an empty picture.
    for (const double windPower : {1.0, 0.0, -0.5}) {
        Smoke smoke(room());
        smoke.createNewSmoke(cell(3, 0), 1, windPower);
        const Rect drawn = drawnLater(smoke);
        EXPECT_EQ(drawn.isEmpty(), windPower <= 0) << windPower;
        if (!drawn.isEmpty()) {
            // The middle of column 3 is 3 * 5 + 2.5 = 17.5.
            EXPECT_EQ(drawn.centre(), (Point{17.5, 2.5}));
        }
    }
}

TEST_F(SmokeTest, NoPuffIsTakenWhileStillMoving) {
    startLevel({.rows = {"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH"}});
    Smoke smoke(room());
    // These fifty puffs use up the supply, so the one asked for at the far end, around x = 297, is
    // dropped rather than taken from a puff in flight.
    for (int index = 0; index < 50; ++index)
        smoke.createNewSmoke(cell(0, 0), 1, 1);
    smoke.createNewSmoke(cell(59, 0), 1, 1);
    EXPECT_LT(drawnLater(smoke).right(), 100);

    // Clearing empties the picture at once and frees the puffs, so the same request now succeeds.
    smoke.clear();
    EXPECT_TRUE(smoke.graphics().bounds().isEmpty());
    smoke.createNewSmoke(cell(59, 0), 1, 1);
    EXPECT_GT(drawnLater(smoke).right(), 290);
}

} // namespace
} // namespace kestrin
