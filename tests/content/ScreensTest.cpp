/*
 * Plays the shipped game through scripts and direct pointer input, and checks what its screens
 * show, where things lie, what is painted and which requests reach a server. The fixture holds one
 * game at a time: play() starts it with the default settings if none is running, and start()
 * replaces it when a test needs other launch parameters or another content root. The store folder
 * lasts as long as the test, so what one game saves is found by the next unless the test removes
 * it. Some tests read the XML of the screens directly, to hold every element to a rule without
 * clicking through to it.
 */
#include "drive/Driver.hpp"
#include "framework/ostrel.hpp"
#include "layoutgen/Scope.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/io/XmlElement.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundManager.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "ui/core/NUBO.hpp"
#include "ui/core/TextComponent.hpp"
#include "utils/Debugger.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <sstream>

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Holds one command per line, since picturesOfTour splits it at the line breaks and plays each
// line by itself.
std::string tour() {
    return *readFile(KESTRIN_SOURCE_DIR "/tests/content/tour.drive");
}

// Goes depth first and hands over an element before its children.
void visit(const XmlElement& element, const std::function<void(const XmlElement&)>& use) {
    use(element);
    for (const auto& child : element.children())
        visit(*child, use);
}

// The order of files within a folder is unspecified, so the callback must not depend on it. It
// must not keep a reference to an element either: the parsed tree is a temporary that is gone once
// its file has been visited.
void forEachScreenElement(const std::function<void(const XmlElement&)>& use) {
    for (const char* folder : {"/content/screens", "/content/parts", "/content/levels"}) {
        for (const auto& file : fs::directory_iterator(builtContentRoot() + folder))
            visit(**XmlElement::parse(*readFile(file.path())), use);
    }
}

/// The shipped game.
class ScreensTest : public testing::Test, public TestFolders {
protected:
    void start(const TextMap& launchParams = {}, const std::string& root = builtContentRoot()) {
        // The old game is destroyed first, so two games do not run side by side and the new one
        // finds the store as the old one left it.
        game.reset();
        game.emplace(LaunchOptions{{root, store.path()}, {800, 480}, launchParams}, output);
        // A fatal failure in here leaves only this method, and the test that called it goes on.
        ASSERT_TRUE(game->start());
    }

    void play(const std::string& script) {
        // A test that needs nothing special can call play() at once, and later calls carry on in
        // the same game.
        if (!game)
            start();
        const Result<> outcome = game->run(script);
        EXPECT_TRUE(outcome) << outcome.reason();
    }

    // The wait lets transitions run out before anything is judged.
    void expectAtRestInAMenu() {
        play(R"(wait 3
                expect pages currentID 1
                expect curtain visible false
                expect hub isMapScreen false
                expect hub isBurnOut false
                expect music musicType "NORMAL")");
        // A pause or the speed button that was not undone would show in the time scale, and a
        // delayed call left over from the level would still be waiting to go off in the menu.
        EXPECT_EQ(tweens().timeScale(), 1);
        EXPECT_EQ(tweens().waitingCallCount(), 0u);
    }

    int framesPaintedInThreeSeconds() {
        // Brings the picture up to date first, so that changes from before the call are not
        // counted.
        game->screenshot();
        const int before = game->host().presentedFrames;
        for (int frame = 0; frame < 3 * Driver::framesPerSecond; ++frame) {
            game->runFrames();
            // Asks for a picture after every step. The count rises only when something had to be
            // painted, so a still stage gives 0 although it was asked for each time.
            game->screenshot();
        }
        return game->host().presentedFrames - before;
    }

    /// Three lines at most, clear of the button and of the stage's edges.
    void expectHintToFit(const Rect& stage) {
        // Looks the node up at each call, so the bounds are those after the latest resize.
        const auto boundsOf = [&](const char* node) { return game->findNode(node)->boundsIn(nullptr); };
        const Rect paper = boundsOf("paper");
        const Rect text = boundsOf("paper.words.text");
        // For upright rectangles two opposite corners are enough: if both lie inside, so does the
        // rest.
        const auto holds = [](const Rect& outer, const Rect& inner) {
            return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.bottom()});
        };
        EXPECT_TRUE(holds(stage, paper));
        EXPECT_TRUE(holds(paper, text));
        EXPECT_LE(text.right(), boundsOf("hintButton").x);
        EXPECT_LE(game->findNode("paper")->height(), 90);
    }

    /// Paints the stage once as it is and once with nothing but the object and its ancestors: where the object lies,
    /// the two must be alike.
    void expectUncovered(const DisplayObject& object) {
        // Two pixels are left out along each edge, where the object may be blended with its
        // surroundings. Within the area it has to be opaque, since what lies behind it is hidden
        // for the second picture too.
        const PixelRect area = PixelRect::around(object.boundsIn(nullptr).inflated(-2, -2));
        // Copies the pixels out, so that the first picture is still at hand after the second has
        // been painted.
        const auto picture = [&] {
            const Bitmap& stage = game->screenshot();
            std::vector<Argb> pixels;
            for (int y = area.y; y < area.y + area.height; ++y) {
                for (int x = area.x; x < area.x + area.width; ++x)
                    pixels.push_back(stage.pixel(x, y));
            }
            return pixels;
        };
        const std::vector<Argb> shown = picture();
        std::vector<DisplayObject*> others;
        // Climbs from the object to the root and gathers the siblings at each level. The ancestors
        // themselves are spared, since hiding one would hide the object with it.
        for (const DisplayObject* step = &object; step->parent(); step = step->parent()) {
            for (const auto& sibling : step->parent()->children()) {
                // Only what is visible now is gathered, so showing it all again at the end does
                // not reveal what the game had hidden.
                if (sibling.get() != step && sibling->visible())
                    others.push_back(sibling.get());
            }
        }
        for (DisplayObject* other : others)
            other->setVisible(false);
        // Compared inside EXPECT_TRUE, so that a failure prints one sentence and not two long
        // lists of pixels.
        EXPECT_TRUE(picture() == shown) << "something lies over it";
        for (DisplayObject* other : others)
            other->setVisible(true);
    }

    /// Plays the tour, and gives a digest of the stage before each click.
    std::vector<std::pair<std::string, std::size_t>> picturesOfTour() {
        std::vector<std::pair<std::string, std::size_t>> pictures;
        for (const std::string& line : split(tour(), "\n")) {
            if (line.starts_with("click")) {
                // The score is kept out of the pictures, so its value cannot make two tours
                // differ. It is looked up before each one, as it does not exist on every screen
                // and may have been shown again since.
                if (DisplayObject* score = game->findNode("score"))
                    score->setVisible(false);
                const auto pixels = game->screenshot().pixels();
                const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
                // The standard promises equal hashes for equal content only within one run of a
                // program, which is enough here, as both tours are compared in the same test.
                pictures.emplace_back(line, std::hash<std::string_view>()(bytes));
            }
            play(line);
            // After a failed line the following ones would start from the wrong screen, so the
            // tour ends there.
            if (HasFailure())
                break;
        }
        return pictures;
    }

    // Declared before the game, which is given a reference to it, and therefore destroyed after
    // it.
    std::ostringstream output;
    std::optional<Driver> game;
};

TEST_F(ScreensTest, ThePointerAloneReachesEveryButton) {
    testing::internal::CaptureStderr();
    play(tour());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // These are traces of the tour itself: it switches to full screen and copies a text, but opens
    // no link.
    EXPECT_TRUE(game->host().isFullScreen);
    EXPECT_THAT(game->host().clipboard, HasSubstr("Kestrin"));
    EXPECT_THAT(game->host().openedLinks, testing::IsEmpty());

    forEachScreenElement([script = tour()](const XmlElement& element) {
        // The name follows the first dash: in NUBO-asker it is asker.
        const std::string name = pieceOf(element.name(), "-", 1);
        // Letting the pointer go over a button counts as reaching it, just like a click. An
        // element without CLICK_DISPATCH passes whether the tour names it or not.
        const bool isReached = contains(script, "click " + name) || contains(script, "release " + name);
        EXPECT_TRUE(isReached || !element.hasAttribute("CLICK_DISPATCH")) << name;
    });
}

TEST_F(ScreensTest, DebugModeLooksTheSameAndLogsNoError) {
    start();
    const auto plain = picturesOfTour();

    game.reset();
    // Without the first game's save the second tour starts from the same state. It is removed only
    // after that game has ended.
    fs::remove(store.path() + "/Kestrin.json");
    testing::internal::CaptureStderr();
    start({{"isDebugMode", "true"}});
    // The debugging tools lie on the stage and would show in every picture, so they are taken off
    // before the tour. The editor may be absent, hence the check.
    Debugger::debugger_mc->removeFromParent();
    if (ostrel::editor)
        ostrel::editor->removeFromParent();
    const auto debug = picturesOfTour();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("ERROR")));
    // The digests are paired with the line that follows them, so a mismatch names the click before
    // which the stage looked different.
    EXPECT_THAT(debug, testing::ElementsAreArray(plain));
}

TEST_F(ScreensTest, ATextInOneLanguageIsInAll) {
    forEachScreenElement([](const XmlElement& element) {
        // A word may be the same as in English, but not in another script.
        const auto isIn = [&](const std::string& code) { return element.hasAttribute("PARAM+" + code + "-_content"); };
        // A content of one or two bytes, such as a digit or a sign, does not count as words and
        // needs no translation.
        const bool isWords = element.attribute("PARAM-_content").size() > 2;
        // An element that holds the "lead" style is taken for the name of a language, which reads
        // the same whatever language is chosen.
        const bool namesALanguage = element.toXml().find("-_cssTag=\"lead\"/>") != std::string::npos;
        if (isWords && !namesALanguage) {
            EXPECT_TRUE(isIn("RU") && isIn("CN") && isIn("JP") && isIn("IN")) << element.toXml();
        }
    });
}

TEST_F(ScreensTest, EveryLevelsNameFitsItsCard) {
    for (const char* language : languages) {
        start({{"lang", language}});
        for (const char* menu : {"menuBootCamp", "menuMissions1", "menuMissions2"}) {
            // Each pass moves the pages one step on, so the order of the menus in the loop has to
            // follow the order of the pages.
            play("send pages:worldPages\nwait 0.3\nsend worldPages:++\nwait 0.3");
            for (const auto& place : game->findNode(menu)->asContainer()->children()) {
                // A child of the menu is only a place, and the card sits in its first slot. The
                // cast throws if something else is there.
                const NUBO& card = *dynamic_cast<NUBO&>(*place).slot(0);
                const DisplayObject& name = *card.childByName("name");
                // The margin on the left must be left free on the right as well. With a frame of
                // 100 and a name at x 10, a width of 80 gives 20 + 80 = 100 and passes, and 81
                // does not.
                EXPECT_LE(2 * name.x() + name.width(), card.childByName("frame")->width())
                    << card.nameID << " in " << language;
            }
        }
    }
}

TEST_F(ScreensTest, EveryHintFitsItsBannerAndTheStage) {
    for (const char* language : languages) {
        start({{"lang", language}});
        play("level 0 0");
        // The last node is left out: with 4 nodes the loop takes 0, 1 and 2. The hints below are
        // counted in the same way.
        const int levelCount = toInt(game->fieldOf("maps", "numNodes").toNumber()) - 1;
        for (int level = 0; level < levelCount; ++level) {
            // The loading card hides the hints, but they are built, and the map need not be waited for.
            play("send maps:" + std::to_string(level) + "|FORCED");
            const int hintCount = toInt(game->fieldOf("hints", "numNodes").toNumber()) - 1;
            // Without this, a level that lost its hints would pass, because the loop below would
            // have nothing to check.
            EXPECT_GT(hintCount, 0);
            for (int hint = 0; hint < hintCount; ++hint) {
                SCOPED_TRACE(testing::Message() << "level " << level << ", hint " << hint << ", " << language);
                // The pass before ended upright, so the stage is turned back before the first
                // check.
                play("send hints:" + std::to_string(hint) + "\nresize 800 480");
                expectHintToFit({0, 0, 800, 480});
                play("resize 480 800");
                expectHintToFit({0, 0, 480, 800});
            }
        }
    }
}

TEST_F(ScreensTest, NothingCoversTheMagnifier) {
    for (const auto& [width, height] : {std::pair{800, 480}, {1280, 768}, {1920, 1080}, {480, 800}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The level's third hint stands at the top of the screen, below the score and beside the buttons.
        play("resize " + std::to_string(width) + " " + std::to_string(height) +
             "\nlevel 0 1\nsend hints:2\nlook Chopper0");
        const DisplayObject& magnifier = *game->findNode("minimap");
        // The pointer stays down from here to the release below, because the magnifier is checked
        // while the unit is held.
        game->press(Driver::centreOf(*game->findNode("Chopper0")));
        game->move({width / 2.0, height / 2.0});
        ASSERT_TRUE(magnifier.visible());
        // With the pointer in the middle the magnifier stands in the left half. Once the pointer
        // comes to the left corner it has to move to the right, out from under the finger.
        EXPECT_LT(magnifier.x(), width / 2);
        expectUncovered(magnifier);

        // On an upright stage the map begins below the top.
        const Point corner{5, std::max(5.0, game->findNode("map")->y() + 5)};
        game->move(corner);
        // Gives the magnifier time to change sides before it is looked at.
        game->wait(1.1);
        EXPECT_GT(magnifier.x(), width / 2);
        expectUncovered(magnifier);
        // Ends the drag, so that the next stage size begins with no unit held.
        game->release(corner);
    }
}

TEST_F(ScreensTest, TheScorePanelHoldsItsWidthWhateverTheScore) {
    for (const char* language : {"EN", "RU", "JP"}) {
        start({{"lang", language}});
        play("level 0 1");
        auto& text = dynamic_cast<TextComponent&>(*game->findNode("scoreText"));
        const DisplayObject& panel = *game->findNode("score");
        const double width = panel.width();
        for (const char* score : {"Score: 1.1% ", "Score: 48.8% ", "Score: 98.4% ", "Score: 0%  FAILED"}) {
            // The text is set directly, so that scores from one end to the other can be tried
            // without playing for them.
            text.updateContent(score);
            // The widths must be exactly equal: narrow digits, wide digits and the longer text of
            // a failure may not shift the panel at all.
            EXPECT_EQ(panel.width(), width) << score << " in " << language;
        }
    }
}

TEST_F(ScreensTest, AWinShowsInTheResultsOnTheCardAndInTheTotals) {
    play(*readFile(KESTRIN_SOURCE_DIR "/tests/playthroughs/0_0.drive"));
    // Follows one win through the places that show it: the results, the level's card, the heading
    // of its world and the world's own card. Frame 2 is a star that was won and frame 1, on the
    // level not yet played, one that was not. The next level must open at 100% and not with the
    // score just reached.
    play(R"(wait 1
            expect bgResults currentID 0
            expect results.panel.stars.star currentFrame 2
            click leaveButton
            wait 1
            expect card-0_0.stars.star currentFrame 2
            expect card-0_1.stars.star currentFrame 1
            expect heading.stars _content "3/15"
            click backButton
            wait 1
            expect stars-0 _content "3/15"
            level 0 1
            expect scoreText _content "Score: 100% ")");
}

TEST_F(ScreensTest, TheResultsPutForwardRetryAfterAFailureAndNextAfterASuccess) {
    const auto boundsOf = [&](const char* node) { return game->findNode(node)->boundsIn(nullptr); };
    // The button that is put forward is the wider of the two.
    const auto expectForward = [&](const char* button, const char* other) {
        EXPECT_GT(boundsOf(button).width, boundsOf(other).width) << button;
    };
    const std::string win = *readFile(KESTRIN_SOURCE_DIR "/tests/playthroughs/0_0.drive") + "\nwait 1";
    // A dead unit ends the level as a failure, which saves playing it to a loss.
    play("level 0 0\nsend map:DEAD_UNIT\nwait 1");
    expectForward("retryButton", "nextButton");
    play(win);
    expectForward("nextButton", "retryButton");
    // The level has been won by now, yet a new failure must put Retry forward again: what counts
    // is the latest result and not the best.
    play("click retryButton\nuntil hub isMapScreen true 3\nexpect hub levelID 0\nsend map:DEAD_UNIT\nwait 1");
    expectForward("retryButton", "nextButton");
    play(win);
    play("click nextButton\nuntil hub isMapScreen true 3\nexpect hub levelID 1");

    // After the last level there is no next one; what is left stands in one column.
    play("level 2 14\nsend map:DEAD_UNIT\nwait 1\nexpect nextButton visible false");
    EXPECT_EQ(boundsOf("leaveButton").centre().x, boundsOf("retryButton").centre().x);
}

TEST_F(ScreensTest, ACarouselShowsNoArrowThatLeadsNowhere) {
    const auto expectArrows = [&](bool left, bool right) {
        // Both buttons must exist before they are dereferenced. The assertion leaves only the
        // lambda, so the script goes on after it.
        ASSERT_TRUE(game->findNode("leftButton") && game->findNode("rightButton"));
        EXPECT_EQ(game->findNode("leftButton")->visible(), left);
        EXPECT_EQ(game->findNode("rightButton")->visible(), right);
    };
    play("send pages:worldPages\nwait 0.7\nclick worldCard-0\nwait 0.7");
    expectArrows(false, true);
    play("click rightButton\nwait 0.7");
    expectArrows(true, true);
    // These clicks come without a wait between them, so the arrows have to match the place where
    // the carousel comes to rest and not a stop on the way.
    play("click rightButton\nclick rightButton\nclick rightButton\nwait 1");
    expectArrows(true, false);
    play("swipe right\nwait 0.7");
    expectArrows(true, true);
    play("swipe right\nswipe right\nswipe right\nwait 1");
    expectArrows(false, true);

    // A world opened on a card in the middle, or at its end.
    play("click backButton\nwait 0.7\nsend game:GLOBAL_DATA:menuMissions1-7\nclick worldCard-1\nwait 0.7");
    expectArrows(true, true);
    play("click backButton\nwait 0.7\nsend game:GLOBAL_DATA:menuMissions2-14\nclick worldCard-2\nwait 0.7");
    expectArrows(true, false);
}

TEST_F(ScreensTest, LeavingALevelAtAnyMomentEndsInAMenuAtRest) {
    // The scripts leave in awkward ways: by a second click on the same button, with the focus lost
    // and regained in between, or just after the level has failed.
    for (const char* script : {
             "click speedButton\nclick pauseButton\nwait 0.3\nclick quitButton\nclick quitButton",
             "click burnOutButton\nfocus off\nwait 0.1\nfocus on\nclick quitButton\nfocus off\nwait 0.1\nfocus on",
             "click pauseButton\nwait 0.3\nclick restartButton\nfocus off\nfocus on\nwait 0.3\nclick quitButton",
             "send map:DEAD_UNIT\nwait 0.5\nclick nextButton\nclick nextButton\nfocus off\nclick backButton\nfocus on",
             "click burnOutButton\nsend map:DEAD_CIVILIAN\nwait 0.1\nclick leaveButton",
         }) {
        SCOPED_TRACE(script);
        // All scripts run in the same game, so something left behind by one departure could also
        // upset the next.
        play("level 0 0");
        play(script);
        expectAtRestInAMenu();
    }
}

TEST_F(ScreensTest, AMapThatFailsToLoadLeavesAWayBack) {
    // The test deletes a file, so it works on a copy of the content.
    fs::copy(builtContentRoot(), content.path(), fs::copy_options::recursive);
    start({}, content.path());
    play("level 0 0\nsend map:DEAD_UNIT\nwait 0.5");
    // The map is removed only after the level has been loaded once, so it is the retry that fails,
    // with a finished level still on the stage.
    fs::remove(content.path() + "/content/map-0_0.map");
    // The notice over the level takes every click, the pause button's too, and its Back is the way.
    play("click retryButton\nwait 1\nclick pauseButton\nexpect pauseMenu visible false\nclick backToLevels");
    expectAtRestInAMenu();
    // The second failure comes from the menu, with no level behind the notice, and must lead back
    // in the same way.
    play("click card-0_0\nwait 3\nclick backToLevels");
    expectAtRestInAMenu();
}

TEST_F(ScreensTest, FromAWebServerEachSoundIsFetchedOnce) {
    const LoopbackServer server(builtContentRoot());
    start({}, server.url());
    std::map<std::string, int> fetches;
    // Counted by target, so the size of the map is the number of different sounds. It catches a
    // sound that was not fetched at all, and the loop below one that was fetched again.
    for (const auto& [method, target] : server.requests()) {
        if (method == "GET" && target.ends_with(".mp3"))
            ++fetches[target];
    }
    EXPECT_EQ(fetches.size(), 14u);
    for (const auto& [target, count] : fetches)
        EXPECT_EQ(count, 1) << target;
}

TEST_F(ScreensTest, ContentFromAServerOpensNoLinkByItselfWhileTheShareAndRatingButtonsOpenTheirs) {
    fs::copy(builtContentRoot(), content.path(), fs::copy_options::recursive);
    // Changes the copy and not the shipped file, and only where the text first occurs.
    const auto edit = [&](const std::string& file, std::string_view from, std::string_view to) {
        const std::string path = content.pathOf(file);
        ASSERT_TRUE(writeFileAtomically(path, replaceFirst(*readFile(path), from, to)));
    };
    edit("content/shared/data/config.json", R"("share_endpoint": "")", R"("share_endpoint": "https://share.example/")");
    // It asks for the share dialog a hundred times a second, and no click sets it off.
    edit("content/stage.xml", "<Kestrin-game ",
         R"(<NUBO-asker INIT="{x:0, time:0.01}|game:FACEBOOK $:INIT"/><Kestrin-game )");
    const LoopbackServer server(content.path());
    testing::internal::CaptureStderr();
    start({{"rate_link", "https://example.org/rate"}}, server.url());
    // At 0.01 seconds a turn the component asks about 200 times in this wait, and no link may
    // open.
    play("wait 2");
    EXPECT_THAT(game->host().openedLinks, testing::IsEmpty());

    play("send pages:bonuses\nwait 0.7\nclick shareButton\nclick questionButton\nwait 0.5\nclick likeButton\nwait 1");
    const std::string reported = testing::internal::GetCapturedStderr();
    // However often the component asked, the refusal is reported in a single line.
    EXPECT_EQ(std::ranges::count(reported, '\n'), 1) << reported;
    EXPECT_THAT(reported,
                testing::StartsWith("Cannot open \"https://share.example/?app_id=&link=&picture=&name=Kestrin"));
    // Checked before the list is indexed. The order is that of the clicks, the share dialog first
    // and the rating after it.
    ASSERT_EQ(game->host().openedLinks.size(), 2u);
    EXPECT_THAT(game->host().openedLinks[0].url, testing::StartsWith("https://share.example/?app_id="));
    EXPECT_EQ(game->host().openedLinks[1].url, "https://example.org/rate");
}

TEST_F(ScreensTest, FromASlowServerOneMissingSoundLeavesTheOthersToComeOnceAndBeHeard) {
    LoopbackServer server(builtContentRoot());
    // This sound is refused outright, while the two below are only delayed, so that failure and
    // lateness are met in one start.
    server.fail("content/shared/sounds/music-drums.mp3", 404);
    // They come only after the failure has started the game.
    for (const char* file : {"music-mix.mp3", "teams-running.mp3"})
        server.holdBack(std::string("content/shared/sounds/") + file, 1000);
    testing::internal::CaptureStderr();
    game.emplace(LaunchOptions{{server.url(), store.path()}, {800, 480}, {}}, output);
    // The game must have its root component while two sounds are still held back, which shows that
    // it does not wait for them.
    ASSERT_TRUE(runBesideLoadsUntil(*game, [&] { return game->application().rootComponent() != nullptr; }));
    EXPECT_FALSE(Mixer::current().isPlaying());

    server.release();
    // The queue has to complete although one of its files failed.
    ASSERT_TRUE(runBesideLoadsUntil(*game, [] { return ostrel::queueLoader->status() == LoadStatus::Completed; }));
    play("wait 1");
    EXPECT_TRUE(Mixer::current().isPlaying()) << "the menus' music";
    EXPECT_GT(ostrel::sm.getSoundDuration("Run"), 0);
    const std::string reported = testing::internal::GetCapturedStderr();
    // One missing file gives one line, and the late sounds must give none.
    EXPECT_EQ(std::ranges::count(reported, '\n'), 1) << reported;
    EXPECT_THAT(reported, HasSubstr("music-drums.mp3: HTTP status 404"));

    std::map<std::string, int> fetches;
    for (const auto& [method, target] : server.requests()) {
        if (method == "GET" && target.ends_with(".mp3"))
            ++fetches[target];
    }
    // The refused sound is among the 14, so an HTTP error may not lead to a second request.
    EXPECT_EQ(fetches.size(), 14u);
    for (const auto& [target, count] : fetches)
        EXPECT_EQ(count, 1) << target;
}

TEST_F(ScreensTest, FromAServerAMapIsAskedForOnceUnlessTheConnectionDrops) {
    LoopbackServer server(builtContentRoot());
    server.fail("content/map-0_1.map", 404);
    server.hangUp("content/map-0_2.map");
    // A dropped connection is worth another try, so the map is asked for twice and the level is
    // played, though the drop is still reported. A 404 is an answer, so one request is enough and
    // the level is not played.
    const struct {
        std::string level;
        bool isPlayed;
        std::size_t requests;
        std::string reported;
    } cases[] = {
        {"2", true, 2, server.url("content/map-0_2.map") + ": Server returned nothing"},
        {"1", false, 1, "content/map-0_1.map: HTTP status 404 (tried " + server.url("content/map-0_1.map") + ")"},
    };
    start({}, server.url());
    // The level that works comes first, so the one that fails must also clear the flag which the
    // first had set.
    for (const auto& [level, isPlayed, requests, reported] : cases) {
        SCOPED_TRACE(level);
        testing::internal::CaptureStderr();
        play("level 0 " + level);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reported));
        EXPECT_EQ(ostrel::isMapScreen, isPlayed);
        // Compares only the target of each request, through the pointer to that member.
        EXPECT_EQ(
            std::ranges::count(server.requests(), "/content/map-0_" + level + ".map", &LoopbackServer::Request::target),
            requests);
    }
}

TEST_F(ScreensTest, ALevelThatLoadsWhileThePlayerIsAwayStartsPaused) {
    // The focus goes before the level is up, and getting it back is not enough: the pause must
    // last until the player resumes.
    play(R"(click startButton
            focus off
            until pauseMenu alpha 1 3
            focus on
            click resumeButton
            expect pauseMenu visible false
            expect hintButton visible true)");
}

TEST_F(ScreensTest, ALevelNeverStartsBehindThePauseScreen) {
    // The pause button is clicked right after the restart, before the level is under way. The
    // level must then be running with the button on view and no panel over it.
    play(R"(level 0 0
            send level:RESTART
            click pauseButton
            wait 0.5
            expect map isInPlay true
            expect pausePanel visible false
            expect pauseButton visible true)");
}

TEST_F(ScreensTest, HintsLetPressesThroughAndThePauseDoesNot) {
    play("level 0 0\nwait 0.5");
    // Holding the pointer down on the map stops the fire, so hardly anything is painted. Fewer
    // than 5 frames in three seconds leaves room for the few that the press itself may cause.
    const auto holdsTheFire = [&](Point point) {
        game->press(point);
        const int painted = framesPaintedInThreeSeconds();
        game->release(point);
        return painted < 5;
    };
    EXPECT_TRUE(holdsTheFire(Driver::centreOf(*game->findNode("paper"))));

    // Losing the focus brings up the pause, which stays after the focus returns. The click beside
    // its buttons must not get through to the level, so after a short wait nothing at all may be
    // painted.
    play("focus off\nfocus on\nclick 20 240\nwait 1.5");
    EXPECT_EQ(framesPaintedInThreeSeconds(), 0);
}

TEST_F(ScreensTest, StillScreensPaintNothing) {
    // The empty script leaves the opening screen as it is. The others follow in the same game,
    // each given time to settle before the count.
    for (const char* script : {"", "send pages:worldPages", "click worldCard-1", "level 0 0\nsend map:DEAD_UNIT"}) {
        play(script);
        play("wait 2");
        EXPECT_EQ(framesPaintedInThreeSeconds(), 0) << script;
    }
}

TEST_F(ScreensTest, TheTenthGameAsksForARatingOverItsResults) {
    // Written before the game starts, so that it reads nine games played and the one below is the
    // tenth.
    store.write("Kestrin.json", R"({"numGamesPlayed": 9})");
    start({{"rate_link", "https://example.org/rate"}});
    play(R"(level 0 0
            send map:DEAD_UNIT
            wait 0.5
            click likeButton
            wait 0.1
            click leaveButton)");
    expectAtRestInAMenu();
    // The rating is opened by the one click and just once, and the results below it can still be
    // left in the usual way.
    ASSERT_EQ(game->host().openedLinks.size(), 1u);
    EXPECT_EQ(game->host().openedLinks[0].url, "https://example.org/rate");
}

} // namespace
} // namespace kestrin
