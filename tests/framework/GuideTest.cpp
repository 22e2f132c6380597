/*
 * Runs the XML examples of the layout guide and checks that each does what the text beside it
 * promises. The examples are cut out of the Markdown file, built one after another as layouts and
 * matched by position with a list of checks. Adding, removing or reordering an example therefore
 * needs the same change in that list.
 */
#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/media/Video.hpp"
#include "runtime/media/VideoLoader.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "ui/flv/FLV_PLAYER.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace kestrin {
namespace {

/// The XML examples of the guide for layout authors, in order, each as a whole layout.
std::vector<std::string> examplesOfTheGuide() {
    const auto guide = readFile(std::string(KESTRIN_SOURCE_DIR) + "/docs/layouts.md");
    if (!guide)
        throw std::runtime_error(guide.reason());
    std::vector<std::string> examples;
    const std::vector<std::string> pieces = split(*guide, "```");
    // Splitting at the fences leaves prose at even positions and fenced blocks at odd ones, so a
    // step of two visits the blocks alone.
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (!pieces[i].starts_with("xml\n"))
            continue;
        const std::string example = pieces[i].substr(4);
        // A fragment gets a stage around it, because a layout needs a single root element.
        examples.push_back(example.starts_with("<NUBO-stage") ? example : "<NUBO-stage>" + example + "</NUBO-stage>");
    }
    return examples;
}

class Guide : public LayoutTest {
protected:
    // The examples may use the pictures and the video of the example layout.
    Guide() {
        namespace fs = std::filesystem;
        // The copy below creates just the last folder of its target, so the parent has to exist
        // first. Without options it takes the files directly inside examples and no deeper
        // folders.
        fs::create_directories(fs::path(content.path()) / "content");
        fs::copy(fs::path(builtContentRoot()) / "content/examples", fs::path(content.path()) / "content/examples");
        useLibraries("ui_core ui_google");
    }
};

/// Each example does what the guide says beside it.
TEST_F(Guide, EveryExampleDoesWhatItsTextSays) {
    const std::vector<std::function<void()>> checks = {
        [&] {
            const DisplayObject& lamp = node("lamp");
            click(node("button"));
            // The blink is caught here near its start, and the longer wait below lets it run out.
            wait(0.05);
            EXPECT_GT(lamp.tint().amount, 0.5) << "the button's click makes the lamp blink";
            wait(1.5);
            EXPECT_EQ(lamp.tint().amount, 0);
        },
        [&] {
            click(node("drawer"));
            wait(0.5);
            EXPECT_EQ(node("drawer").x(), 40) << "a click opens the drawer";
            // This point lies outside the drawer, so moving there counts as leaving it.
            move({700, 450});
            wait(0.5);
            EXPECT_EQ(node("drawer").x(), 0) << "leaving it closes it again";
        },
        [&] {
            const DisplayObject& corner = node("corner");
            EXPECT_EQ(corner.x() + corner.width(), stage().stageWidth() - 20 * ostrel::dpiScale);
            EXPECT_EQ(corner.y() + corner.height(), stage().stageHeight() - 20 * ostrel::dpiScale);
        },
        [&] {
            EXPECT_EQ(node("card").alpha(), 0);
            wait(0.6);
            EXPECT_EQ(std::pair(node("card").x(), node("card").alpha()), std::pair(40.0, 1.0)) << "it fades in";
        },
        [&] {
            wait(0.6);
            EXPECT_EQ(node("row").x(), (stage().stageWidth() - node("row").width()) / 2) << "it is centred";
        },
        [&] { EXPECT_EQ(node("menu").filters().size(), 1u) << "the preset gives it a shadow"; },
        [&] {
            wait(0.5);
            const auto& player = node<FLV_PLAYER>("intro");
            // A failed ASSERT leaves this lambda only, before the null video would be
            // dereferenced.
            ASSERT_TRUE(player.video && player.video->video());
            EXPECT_TRUE(player.video->video()->isPlaying());
            click(player);
            EXPECT_FALSE(player.video->video()->isPlaying()) << "a click pauses it";
        },
    };
    const std::vector<std::string> examples = examplesOfTheGuide();
    // The loop indexes checks by example, so unequal counts must stop the test here.
    ASSERT_EQ(examples.size(), checks.size()) << "an example was added or taken out";
    for (std::size_t i = 0; i < examples.size(); ++i) {
        SCOPED_TRACE(examples[i]);
        build(examples[i]);
        checks[i]();
    }
}

} // namespace
} // namespace kestrin
