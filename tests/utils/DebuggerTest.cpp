/*
 * Checks the on-screen debug console: which messages become lines, how they are coloured, and how
 * the panel slides and scrolls. start() sets the console up with two named channels and completes
 * the loading, and it must run before messages are sent, since earlier ones are dropped. The tests
 * then send lines through Debugger::debug() and read them back from the text fields of the panel.
 */
#include "utils/Debugger.hpp"
#include "runtime/text/TextField.hpp"
#include "support/ostrel/LayoutTest.hpp"

#include <algorithm>

namespace kestrin {
namespace {

class Console : public LayoutTest {
protected:
    void start() {
        bool isDone = false;
        Debugger::INIT_Debugger(stage(), "FONTS CSS", nullptr, 400, 480, [&] { isDone = true; });
        finishLoads();
        ASSERT_TRUE(isDone);
    }

    // Works only after a successful start, because debugger_mc stays null when the library cannot
    // be loaded.
    Clip& panel() { return *Debugger::debugger_mc; }

    std::vector<std::string> linesInView() {
        auto fields = panel().childAs<Container>("debugger_txt")->children();
        // Sorted by height, so the result reads from top to bottom whatever the order of the
        // children.
        std::ranges::sort(fields, {}, &DisplayObject::y);
        std::vector<std::string> lines;
        for (const auto& field : fields)
            lines.push_back(dynamic_cast<TextField&>(*field).text());
        return lines;
    }
};

TEST_F(Console, ShowsEnabledChannelsWithRulesAndWithoutMarkup) {
    Debugger::debug("*", "too early");
    start();
    Debugger::debug("*", "1");
    Debugger::debug("*", "1 ");
    Debugger::debug("*", "1");
    Debugger::debug("PAGES", "not enabled");
    Debugger::debug("CSS", "  > <b>size</b>: ", 12);
    Debugger::debug("CSS", "3");
    // Only the exact text "1" or "3" becomes a rule; "1 " with a space stays as it is. The first
    // double rule has no blank lines before it, the later one has three. The thin rule is 4 spaces
    // and 42 underscores, again 46 characters.
    const std::vector<std::string> expected{std::string(46, '='), "1 ", "\n\n\n" + std::string(46, '='),
                                            "  > <b>size</b>: 12", "    " + std::string(42, '_')};
    EXPECT_EQ(linesInView(), expected);
}

TEST_F(Console, ColoursALineByWhatItSaysAndItsValueGrey) {
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"NUBO_LOADER.startBuild()", "#FF9900"}, {"  > file: ", "#FFFFFF"},    {"  > ERROR: ", "#FF0000"},
        {"    > SUCCESS: ", "#009900"},          {"ERROR SUCCESS", "#009900"}, {"2", "#FF9900"},
    };
    for (const auto& [text, colour] : cases)
        Debugger::debug("*", text, "v");
    const auto fields = panel().childAs<Container>("debugger_txt")->children();
    ASSERT_EQ(fields.size(), std::size(cases));
    for (std::size_t line = 0; line < fields.size(); ++line) {
        const std::string& html = dynamic_cast<TextField&>(*fields[line]).htmlText();
        // The text color=" has 7 characters and so has a value such as #FF9900. The first colour
        // belongs to the message, the last to its value.
        const auto colours = [&](std::size_t from) { return html.substr(html.find("color=\"", from) + 7, 7); };
        EXPECT_EQ(colours(0), cases[line].second) << cases[line].first;
        EXPECT_EQ(colours(html.rfind("color=")), "#999999") << cases[line].first;
    }
}

TEST_F(Console, SlidesOutFollowsTheEndAndScrollsBack) {
    start();
    testing::internal::CaptureStderr();
    for (int line = 0; line < 300; ++line)
        Debugger::debug("*", "line ", line);
    testing::internal::GetCapturedStderr();
    click(*panel().childByName("tab_mc"));
    wait(2);
    EXPECT_EQ(panel().x(), 0);
    EXPECT_EQ(linesInView().back(), "line 299");
    // With 300 lines sent, fewer than 50 fields exist, so fields are held only for the lines near
    // the view.
    EXPECT_LT(linesInView().size(), 50u);

    press(centreOf(*panel().childAs<Clip>("scroller_mc")->childByName("scrubber_mc")));
    move({385, 0});
    release({385, 0});
    wait(2);
    EXPECT_EQ(linesInView().front(), "line 0");
    // No frame handler may remain once the scrolling has come to rest.
    EXPECT_TRUE(stage().enterFrame.empty());
}

TEST_F(Console, StartUpGoesOnWithoutItsLibrary) {
    // The broken file must be in place before start(), which still expects the ready callback to
    // be called.
    content.write("shared/libraries/debugger.svg", "not a library");
    start();
    Debugger::debug("*", "1");
    EXPECT_EQ(Debugger::debugger_mc, nullptr);
}

} // namespace
} // namespace kestrin
