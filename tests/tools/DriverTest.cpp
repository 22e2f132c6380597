/*
 * Plays small command scripts through a freshly started Driver and compares the text they print.
 * The fixture writes a stage with one button and one lamp into a temporary content folder, and
 * play() starts a driver on it, runs the script and returns the output with the reason of a
 * failure at its end. Each call makes its own driver, which is gone when the call returns.
 */
#include "drive/Driver.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <sstream>

namespace kestrin {
namespace {

using testing::HasSubstr;

/// The shipped start-up, with a small root layout.
class DriverTest : public testing::Test, public TestFolders {
protected:
    DriverTest() {
        for (const char* folder : {"/shared", "/content/shared"}) {
            std::filesystem::create_directories(std::filesystem::path(content.path() + folder).parent_path());
            // The parent folder has to exist before the link to the built folder can be made in
            // it.
            std::filesystem::create_directory_symlink(builtContentRoot() + folder, content.path() + folder);
        }
        content.write("content/stage.xml", R"(
            <NUBO-stage>
              <NUBO-panel>
                <TABLET-button-1 PARAM-_width="80" PARAM-_height="40" PARAM-_color="0xFF0000"
                                 PROPERTY-_alignment="BR 0 0 stageWidth stageHeight" CLICK_DISPATCH="lamp:SLIDE:a:b"/>
              </NUBO-panel>
              <NUBO-lamp PROPERTY-_signalList="lamp" PROPERTY-note="two  words" SLIDE="{x:200, time:1}"/>
            </NUBO-stage>)");
    }

    /// What the script prints, followed by the reason if it fails.
    std::string play(const std::string& script) {
        std::ostringstream output;
        Driver driver({{content.path(), store.path()}, {800, 480}}, output);
        Result<> outcome = driver.start();
        // A failed start skips the script, so its reason is then all that the test gets to
        // compare.
        if (outcome)
            outcome = driver.run(script);
        return output.str() + (outcome ? "" : outcome.reason());
    }
};

// The lamp's message is printed once although the script listens twice and clicks twice: the
// second listen adds nothing, and the click with ctrl sends nothing. Unknown nodes and fields read
// as null and do not end the run.
TEST_F(DriverTest, AScriptClicksListensWaitsAndReads) {
    EXPECT_EQ(play(R"(
        # Layouts ignore a click with ctrl.
        listen lamp
        listen lamp
        click button-1 ctrl
        click panel.button
        expect lamp note "two  words"
        until lamp x 200 1
        send lamp:OTHER
        get button-1 nameID
        get lamp id
        get stage numNodes
        get hub lang
        get nobody.child x
        get lamp nothing)"),
              "\"lamp:SLIDE:a:b\"\n\"lamp:OTHER:\"\n\"button-1\"\n1\n2\n\"EN\"\nnull\nnull\n");
}

TEST_F(DriverTest, AShotShowsTheResizedStage) {
    EXPECT_EQ(play("resize 300 200\nshot " + saves.pathOf("a shot.png")), "");
    const auto picture = decodeImage(saves.read("a shot.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ((*picture)->rect(), (PixelRect{0, 0, 300, 200}));
    // The button is 80 by 40 and sits at the bottom right, so after the resize it covers x 220 to
    // 300 and y 160 to 200.
    EXPECT_EQ((*picture)->pixel(290, 190), 0xFFFF0000);
}

TEST_F(DriverTest, AFailingCommandEndsTheRunWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "unknown command"},
        {"wait soon", "not a number"},
        {"wait 1 2", "unexpected"},
        {"click nobody", "no node"},
        {"click 1", "missing"},
        {"key Any", "unknown key"},
        {"resize 0 1e9", "size"},
        {"expect lamp x 1", "the value is 0"},
        {"expect lamp x one", "not JSON"},
        {"until lamp x 1 0.5", "the value is 0"},
    };
    for (const auto& [command, reason] : cases) {
        const std::string output = play("\n" + command + "\nget hub lang");
        EXPECT_THAT(output, testing::AllOf(testing::StartsWith("line 2: " + command), HasSubstr(reason)));
    }
}

TEST_F(DriverTest, ARunLeavesNoObjectBehind) {
    const std::size_t before = Object::liveCount();
    // The slide takes one second, so the driver goes away while it is still under way.
    play("click button-1\nwait 0.5");
    EXPECT_EQ(Object::liveCount(), before);
}

} // namespace
} // namespace kestrin
