/*
 * Records the music and effect commands that units send, and compares them as one string, so a
 * changed order fails as well as a missing command. playAndListen() starts the level, a drag or a
 * menu choice acts on a unit, and sent() returns what came since it was last called. A test must
 * therefore call sent() after each action, or the commands of two actions run together.
 */
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

/// What the units tell the music, and in which order.
class SoundCommandsTest : public UnitTest {
protected:
    void playAndListen(const std::string& unitList) {
        play(Scenery(TerrainType::Sand)
                 .with(TerrainType::WaterDeep, {0, 0, 80, 480})
                 .with(TerrainType::Marsh, {200, 100, 5, 5})
                 .with(TerrainType::Marsh, {700, 400, 5, 5})
                 .lit({200, 100})
                 .lit({700, 400}),
             unitList);
        // Listening begins after the level has started, so the commands of the start itself are
        // not recorded.
        for (const char* signal : {"music", "effectPlay", "effectStop"})
            listen(signal);
    }

    /// Since the last call, as one event string.
    std::string sent() {
        std::string text;
        // A recorded event ends in a colon, which is cut off here: "music:UNIT_OFF:" becomes
        // "music:UNIT_OFF". The exchange empties the record for the next call.
        for (const std::string& command : std::exchange(heard, {}))
            text += (text.empty() ? "" : " ") + command.substr(0, command.size() - 1);
        return text;
    }
};

TEST_F(SoundCommandsTest, OfTheHoseTeam) {
    playAndListen("FireHydrant:300:300 Hoser:260:300");
    drag({{260, 300}, {300, 300}});
    EXPECT_EQ(sent(), "music:UNIT_OFF effectStop:HoserSpray effectPlay:Run");
    secondsUntilArrival("Hoser0");
    EXPECT_EQ(sent(), "effectPlay:HoserSpray music:UNIT_ON");
    drag({{300, 300}, {330, 300}});
    EXPECT_EQ(sent(), "music:UNIT_ON");
    secondsUntilArrival("Hoser0");
    EXPECT_EQ(sent(), "effectPlay:HoserSpray music:UNIT_ON");
    choose("Hoser0", "unhookButton");
    EXPECT_THAT(sent(), testing::EndsWith("music:UNIT_OFF"));
}

TEST_F(SoundCommandsTest, OfTheHelicopter) {
    const std::string takeOff =
        "effectStop:HelicopterPumpingWater effectStop:HelicopterFlying effectPlay:HelicopterFlying music:UNIT_ON";
    playAndListen("Helicopter:120:100");
    drag({{120, 100}, {60, 100}});
    EXPECT_EQ(sent(), takeOff);
    // The flight ends at x 60, inside the 80 pixels of deep water at the left edge, hence the
    // pumping; the next one ends at the lit cell.
    secondsUntilArrival("Helicopter0");
    EXPECT_EQ(sent(), "effectStop:HelicopterFlying effectPlay:HelicopterPumpingWater music:UNIT_ON");
    drag({{60, 100}, {200, 100}});
    EXPECT_EQ(sent(), takeOff);
    secondsUntilArrival("Helicopter0");
    EXPECT_EQ(sent(), "effectStop:HelicopterFlying effectPlay:HelicopterDroppingWater music:UNIT_ON");
}

} // namespace
} // namespace kestrin
