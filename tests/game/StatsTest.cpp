/*
 * Drives the frame-rate display on a stage by letting time pass and clicking, and reads results
 * from its text child and from pixels. The tests share one instance, and `initNubo` runs before
 * each.
 */
#include "game/Stats.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/text/TextField.hpp"
#include "support/ostrel/LayoutTest.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

class StatsTest : public LayoutTest {
protected:
    StatsTest() { stats->initNubo(); }

    std::string text() const { return dynamic_cast<TextField&>(*stats->childAt(0)).text(); }

    std::shared_ptr<Stats> stats = stage().addNew<Stats>();
};

TEST_F(StatsTest, SamplesOnceASecondWhileOnTheStage) {
    wait(0.5);
    EXPECT_THAT(text(), testing::MatchesRegex("FPS:\nMS: 1[67]\nMEM:\nMAX:"));
    wait(0.6);
    EXPECT_THAT(text(), testing::MatchesRegex("FPS: 60 / 60\nMS: 1[67]\nMEM: [1-9][0-9.]+\nMAX: [1-9][0-9.]+"));
    EXPECT_EQ(screenshot().pixel(199, 50), 0xFFFFFF00);

    stats->removeFromParent();
    EXPECT_TRUE(stage().enterFrame.empty());
    stage().addChild(stats);
    EXPECT_EQ(stats->localBounds(), (Rect{0, 0, 200, 100}));
}

TEST_F(StatsTest, ClicksChangeTheFrameRateButNeverStopIt) {
    stage().frameRate = 2;
    click({100, 80});
    // The first click takes the rate from 2 to 1. This one would reach 0, so the rate stays at 1.
    click({150, 80});
    EXPECT_EQ(stage().frameRate, 1);
    // A click in the upper part raises it again.
    click({100, 20});
    EXPECT_EQ(stage().frameRate, 2);
    EXPECT_THAT(text(), testing::HasSubstr(" / 2\n"));
}

} // namespace
} // namespace kestrin
