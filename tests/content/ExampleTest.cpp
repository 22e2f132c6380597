/*
 * Plays scripts against the example content, which the configURL launch parameter selects, and
 * compares the reason for a failure with an empty text, so that a failing test prints what went
 * wrong.
 */
#include "drive/Driver.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <sstream>

namespace kestrin {
namespace {

class ExampleTest : public testing::Test, public TestFolders {
protected:
    /// Empty when the script runs through, else the reason why it does not.
    std::string play(const std::string& script) {
        const LaunchOptions options{
            {builtContentRoot(), store.path()}, {800, 480}, {{"configURL", "content/examples/config.json"}}};
        std::ostringstream output;
        Driver driver(options, output);
        // A failed start skips the script and gives its own reason.
        Result<> outcome = driver.start();
        if (outcome)
            outcome = driver.run(script);
        return outcome ? "" : outcome.reason();
    }
};

// The name holds a letter outside ASCII and the second greeting is in Cyrillic, so the typed text
// must survive both the encoding and the change of words around it.
TEST_F(ExampleTest, SwitchingLanguageKeepsThePageAndTheTypedText) {
    EXPECT_EQ(play(R"(
        click to-input
        click player
        type Zoé
        expect greeting _content "On watch: Zoé"
        click in-RU
        expect hub lang "RU"
        expect languages currentID 4
        expect pages currentID 1
        expect chapters currentID 1
        expect player.txt text "Zoé"
        expect greeting _content "На посту: Zoé")"),
              "");
}

// The window goes from wide to upright and back, so the layout must also undo its change.
TEST_F(ExampleTest, EveryPageShowsItsComponentsAndTheCardsFollowTheWindow) {
    EXPECT_EQ(play(R"(
        click to-pictures
        click fit-fit
        expect fit width 336
        expect fit height 189
        click to-video
        expect clip height 189
        click to-stats
        expect stats width 336
        expect sheet y 0
        resize 480 800
        expect sheet x 0
        expect sky height 800
        resize 1920 1080
        expect sheet y 0)"),
              "");
}

} // namespace
} // namespace kestrin
