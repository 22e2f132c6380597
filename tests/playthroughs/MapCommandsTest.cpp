/*
 * Runs short driver scripts against the shipped game and reads the outcome back from fields of the
 * game or from the trace output.
 */
#include "drive/Driver.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <gmock/gmock.h>
#include <sstream>

namespace kestrin {
namespace {

/// The shipped game on a stage that is smaller than any map.
class MapCommandsTest : public testing::Test, public TestFolders {
protected:
    void SetUp() override { ASSERT_TRUE(driver.start()); }

    // An empty text means that the script ran through.
    std::string faultOf(const std::string& script) {
        const Result<> outcome = driver.run(script);
        return outcome ? "" : outcome.reason();
    }

    std::ostringstream output;
    // Declared after output, which it writes to by reference and which must outlive it.
    Driver driver{{{builtContentRoot(), store.path()}, {500, 300}}, output};
};

TEST_F(MapCommandsTest, ADragFindsItsUnitAndScrollsAlongWithTheHelicopter) {
    ASSERT_EQ(faultOf("level 0 2\nlook 800 0\ndrag Helicopter0 790 60\nwait 12"), "");
    // Fields hold scaled positions, so dividing by mapScale gives back the units of the script.
    const double scale = driver.fieldOf("map", "mapScale").toNumber();
    EXPECT_NEAR(driver.fieldOf("Helicopter0", "x").toNumber() / scale, 790, 5);
    EXPECT_NEAR(driver.fieldOf("Helicopter0", "y").toNumber() / scale, 60, 5);

    // The two ends lie 780 apart, too far for a stage 500 wide.
    EXPECT_THAT(faultOf("level 0 0\ndrag Hoser0 10 235 790 235"), testing::HasSubstr("do not fit"));
}

// Only the first 3 seconds count: the 5 while pressed are a pause, and the last 2 follow the end.
// A second record would spoil the parse.
TEST_F(MapCommandsTest, TheTraceTellsTheEndOnceAndLeavesPausesOutOfTheTime) {
    ASSERT_EQ(faultOf(R"(
        level 0 3
        trace
        wait 3
        press 100 150
        wait 5
        release 100 150
        send map:DEAD_UNIT
        wait 2
        drag Helicopter0 0 0)"),
              "");
    const auto record = Value::fromJson(output.str());
    ASSERT_TRUE(record) << output.str();
    EXPECT_NEAR(record->get("time").toNumber(), 3, 0.1);
    EXPECT_TRUE(record->get("isDeadUnit").toBool());
}

} // namespace
} // namespace kestrin
