/*
 * Sends commands to a PAGES node and checks which page is on display and which events it sent.
 * buildPages() makes home, credits and credits-2, numbered 0 to 2, and shown() reads the names of
 * the pages on display. Asking for a page sends REMOVE, and putting one up sends ADD with its
 * number, so the events also tell how far a switch has come.
 */
#include "ui/core/PAGES.hpp"

#include "runtime/tween/TweenEngine.hpp"
#include "support/ostrel/LayoutTest.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

class PagesTest : public LayoutTest {
protected:
    void buildPages(const std::string& attributes, const std::string& morePages = "") {
        build("<NUBO-stage><LANGUAGE-language/>"
              "<PAGES-pages EVENT-_addPageEvent='log:ADD:id' EVENT-_removePageEvent='log:REMOVE' " +
              attributes + "><NUBO-home/><NUBO-credits/><NUBO-credits-2/>" + morePages + "</PAGES-pages></NUBO-stage>");
    }

    PAGES& pages() const { return node<PAGES>("pages"); }

    /// The names of the pages on display.
    std::string shown() const {
        // The names are joined without a separator, so a page that was left behind shows up in the
        // comparison.
        std::string names;
        for (const auto& page : pages().children())
            names += page->getField("nameID")->toText();
        return names;
    }
};

TEST_F(PagesTest, ReadsItsActions) {
    ostrel::globalData["choice"].id = 1;
    ostrel::globalData["choice"].data_text = "credits";
    buildPages("");
    listen("log");
    // Each row holds the action, the page after it and the number of events. Two events are a
    // REMOVE and an ADD, even if no page was up before. "0" on page 0 does nothing, while "00",
    // "0|FORCED" and "RELOAD" put it up again. A number without a page, such as 7 or 1.5, clears
    // the display with one REMOVE, but an unknown name changes nothing.
    const std::tuple<std::string, std::string, std::size_t> steps[] = {
        {"--", "", 0},
        {"++", "home", 2},
        {"0", "home", 0},
        {"00", "home", 2},
        {"0|FORCED", "home", 2},
        {"RELOAD", "home", 2},
        {"---", "credits-2", 2},
        {"++", "credits-2", 0},
        {"+++", "home", 2},
        {"credits-2", "credits-2", 2},
        {"nowhere", "credits-2", 0},
        {"[choice]", "credits-2", 0},
        {"credits", "credits", 2},
        {"$$$$$$$$", "credits", 0},
        {"id", "home", 2},
        {"7", "", 1},
        {"1.5", "", 1},
    };
    for (const auto& [action, page, eventCount] : steps) {
        heard.clear();
        send("pages:" + action);
        EXPECT_EQ(shown(), page) << action;
        EXPECT_EQ(heard.size(), eventCount) << action;
    }
}

TEST_F(PagesTest, LaterReceiversHearThePagesNumber) {
    buildPages("");
    listen("pages");
    send("pages:--- pages:home pages:nowhere");
    // The listener is registered after the pages and hears what they made of the command: "---"
    // has become 2 and home 0, while the unknown name passes unchanged.
    EXPECT_THAT(heard, ElementsAre("pages:2:", "pages:0:", "pages:nowhere:"));
}

TEST_F(PagesTest, OnlyTheLastSwitchWithinADelayHappens) {
    buildPages("PARAM-_initID='0' PARAM-_transitionDelay='0.5'");
    listen("log");
    send("pages:1");
    wait(0.4);
    // The first switch was due at 0.5 seconds and is replaced at 0.4. The new one brings its own
    // delay of 1.5, so it happens at 1.9, between the looks at 1.8 and 2.0.
    send("pages:2:1.5");
    wait(1.4);
    EXPECT_EQ(shown(), "home");
    wait(0.2);
    EXPECT_EQ(shown(), "credits-2");
    // Both requests sent their REMOVE, but only the second reached its ADD.
    EXPECT_THAT(heard, ElementsAre("log:REMOVE:", "log:REMOVE:", "log:ADD:2"));
}

TEST_F(PagesTest, ARebuiltTreeComesUpOnThePageLastAskedFor) {
    buildPages("PARAM-_initID='0'");
    // The switch to page 1 would wait five seconds, but the change of language rebuilds the tree
    // first. The new tree takes the page asked for over its _initID, and the old delayed call must
    // not stay behind.
    send("pages:1:5 language:FR");
    EXPECT_EQ(ostrel::lang, "FR");
    EXPECT_EQ(shown(), "credits");
    EXPECT_EQ(kestrin::tweens().waitingCallCount(), 0);
}

TEST_F(PagesTest, KeepsOrDisposesThePagesThatItLeaves) {
    for (const bool disposes : {false, true}) {
        buildPages(std::string("PARAM-_initID='0' PARAM-_isAutoDispose='") + (disposes ? "true'" : "false'"));
        EXPECT_EQ(pages().slot(1), nullptr);
        // A weak pointer, because a shared one would keep the page alive and hide its disposal.
        const std::weak_ptr home = share(&node("home"));
        // The moved position marks this very object: a kept page returns at 7, a rebuilt one at 0.
        node("home").setX(7);
        send("pages:1 pages:0");
        EXPECT_EQ(home.expired(), disposes);
        EXPECT_EQ(node("home").x(), disposes ? 0 : 7);
    }
}

TEST_F(PagesTest, PreloadsEveryPageAndTellsItsCallback) {
    listen("log");
    ostrel::globalData["start"].id = 1;
    buildPages("PARAM-_initID='[start:id]' PARAM-_preloadAllPages='true'");
    // Every page is added once in order, then the first page to show, number 1, is added again.
    EXPECT_THAT(heard, ElementsAre("log:ADD:0", "log:ADD:1", "log:ADD:2", "log:ADD:1"));

    std::string told;
    pages().onCompleteFunction = [&](NUBO& page) { told = page.nameID; };
    pages().buildPage(2);
    EXPECT_EQ(told, "credits-2");
    // Building a page directly calls the callback but leaves the current page as it was.
    EXPECT_EQ(ostrel::globalData["pages"].id.toNumber(), 1);
}

TEST_F(PagesTest, TheNextCommandFindsTheNewPage) {
    buildPages("", "<MENU_VERTICAL-menu/>");
    // The menu exists only once its page is built, so the first command has to finish building
    // before the second looks for its receivers.
    send("pages:menu menu:3");
    EXPECT_EQ(node("menu").getField("currentID"), Value(3));
}

// The detour completes during its own building and asks for credits. With disposal on, it is
// thereby left before its building has returned.
TEST_F(PagesTest, APageMaySwitchOnWhileItIsBeingBuilt) {
    for (const std::string disposes : {"false", "true"}) {
        buildPages("PARAM-_isAutoDispose='" + disposes + "'", "<NUBO-detour EVENT-_completeEvent='pages:credits'/>");
        send("pages:detour");
        EXPECT_EQ(shown(), "credits");
    }
}

} // namespace
} // namespace kestrin
