/*
 * Checks what the runtime asks of its host: opening links, saving files, running the frame loop
 * and holding the game. The cases feed input through the fixture's helpers, such as `key`, `click`
 * and `move`, let time pass with `wait` or `runtime().run()`, then read what the host recorded:
 * opened links, proposed saves, presented frames. The save dialog's case differs, as it starts
 * real programs and has to wait for them in real time.
 */
#include "runtime/core/Strings.hpp"
#include "runtime/core/Timer.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/host/SaveDialog.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/runtime/CountingShape.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/ScopedVariable.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

namespace kestrin {
namespace {

using HostTest = HeadlessTest;

// The link is opened from inside a key handler because a request counts only while the player's
// own input is being handled. The handler reads `link` by reference when the key arrives, so one
// connection serves every address.
TEST_F(HostTest, OnlyWebAndMailLinksThatTheOpenerCanTakeAreOpened) {
    std::string link;
    bool isOpened = false;
    stage().keyDown().connect([&] { isOpened = host().openLink(link); });
    const auto openOnAKey = [&](std::string url) {
        link = std::move(url);
        // Reset before the key, so that a handler that never ran reads as a refusal and not as the
        // previous answer.
        isOpened = false;
        key(Key::Enter);
        return isOpened;
    };
    // The longest that one argument of a new program may be, with its closing zero.
    const std::string longest = "https://a/" + std::string(128 * 1024 - 11, 'a');

    testing::internal::CaptureStderr();
    for (const std::string& url : std::initializer_list<std::string>{
             "file:///etc/passwd", "/bin/sh", "--help", " http://a", "ftp://a", "http://a\nb", "", longest + "a"})
        EXPECT_FALSE(openOnAKey(url)) << url.substr(0, 20);
    for (const std::string& url :
         std::initializer_list<std::string>{"http://a/$(b);c", "HTTPS://a", "mailto:a@b", longest})
        EXPECT_TRUE(openOnAKey(url)) << url.substr(0, 20);
    // The four accepted addresses and none of the refused ones. `longest` comes last in its list,
    // so `back()` shows that it arrived uncut.
    EXPECT_EQ(host().openedLinks.size(), 4u);
    EXPECT_EQ(host().openedLinks.back().url.size(), 131071u);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("\"https://a/" + std::string(110, 'a') +
                                   "…\" (131072 bytes): the desktop's link opener takes at most 131071 bytes\n"));
}

/// Each case opens a link of its own from the handlers that it gives a square.
TEST_F(HostTest, ALinkOpensOnlyForAClickOrKeyOfThePlayersAndOneForEach) {
    // Declared outside the cases because their lambdas capture it by reference; the loop below
    // puts a new square in it before each `play`.
    std::shared_ptr<Clip> square;
    const Point inside{50, 50};
    Timer timer(10);

    struct Case {
        const char* name;
        std::function<void(const std::function<void()>& open)> play;
        // How many of the attempts must succeed. Each case has to make more attempts than this, so
        // that at least one refusal is seen too.
        int opened;
    };
    const Case cases[] = {
        {"press, release and click",
         [&](const auto& open) {
             // Three handlers and two clicks make six attempts. Each click of the player pays for
             // one link, so two open and four are refused.
             for (const Mouse kind : {Mouse::Down, Mouse::Up, Mouse::Click})
                 square->on(kind).connect(open);
             click(inside);
             click(inside);
         },
         2},
        {"a click with shift or ctrl, which is the editor's",
         [&](const auto& open) {
             square->on(Mouse::Click).connect(open);
             click(inside, {.shift = true});
             click(inside, {.ctrl = true});
         },
         0},
        {"a key held until it repeats",
         [&](const auto& open) {
             // The stage outlives the round, while `open` refers to that round's `tries` and
             // `link`, so these handlers must not be called in a later one. They are connected
             // with the square as their first argument.
             stage().keyDown().connect(square.get(), open);
             stage().keyUp().connect(square.get(), open);
             give(raw::Keystroke{Key::Enter, true});
             // The repeat flag is the last one. The press opens the link; neither its repeat nor
             // the release earns another.
             give(raw::Keystroke{Key::Enter, true, {}, true});
             give(raw::Keystroke{Key::Enter, false});
         },
         1},
        {"moves and the wheel",
         [&](const auto& open) {
             square->on(Mouse::Move).connect(open);
             square->on(Mouse::Wheel).connect(open);
             move({10, 10});
             move(inside);
             wheel(1);
         },
         0},
        {"a delayed call and a timer that a click starts",
         [&](const auto& open) {
             timer.ticked.connect(square.get(), open);
             // `open` is copied, since the parameter is a reference that ends with `play` while
             // the handler stays connected to the square. Even a delay of 0 takes the call out of
             // the click's handling, so the click no longer vouches for it.
             square->on(Mouse::Click).connect([&, open] {
                 tweens().delayedCall(0, open);
                 timer.start();
             });
             click(inside);
             // Half a second is ample for the delayed call and for many ticks of the 10 ms timer,
             // all of which must be refused.
             wait(0.5);
             timer.stop();
         },
         0},
    };
    testing::internal::CaptureStderr();
    for (const Case& test : cases) {
        square = stage().addNew<Clip>();
        square->graphics().beginFill(0xFFFFFF);
        square->graphics().drawRect({0, 0, 100, 100});
        // The case's name makes the address unique, so the count below finds this round's links
        // among all that the host has kept.
        const std::string link = "https://a.example/" + std::string(test.name);
        int tries = 0;
        test.play([&] {
            ++tries;
            host().openLink(link);
        });
        EXPECT_GT(tries, test.opened) << test.name;
        EXPECT_EQ(std::ranges::count(host().openedLinks, link, &HeadlessHost::Link::url), test.opened) << test.name;
        square->removeFromParent();
    }
    // However often each was tried.
    const std::string reported = testing::internal::GetCapturedStderr();
    for (const Case& test : cases) {
        const std::string refusal =
            "Cannot open \"https://a.example/" + std::string(test.name) + "\": a link opens only";
        // Splitting at a text that occurs once gives two pieces, so each case's refusals were
        // reported exactly once. The first case, for instance, has four refusals and one report.
        EXPECT_EQ(split(reported, refusal).size(), 2u) << test.name;
    }
}

// The file is proposed as "../map.bin" in "/maps", and the host is offered "/maps/map.bin": the
// part that climbs out of the folder is dropped before anyone is asked.
TEST_F(HostTest, SavingTellsHowItEndedAndANameCannotChooseTheFolder) {
    using enum SaveOutcome::Status;
    const auto saveInto = [&](const std::string& folder) {
        std::optional<SaveOutcome::Status> status;
        host().savesFolder = folder;
        host().saveFile({"../map.bin", "/maps"}, "bytes", [&](const SaveOutcome& outcome) { status = outcome.status; });
        // The outcome never arrives within the call to `saveFile`, only while later frames run, so
        // a caller must keep alive whatever its handler refers to.
        EXPECT_FALSE(status);
        runFrames();
        return status;
    };
    EXPECT_EQ(saveInto(saves.path()), Saved);
    EXPECT_EQ(saves.read("map.bin"), "bytes");
    EXPECT_EQ(host().proposedSaves.back().folder + '/' + host().proposedSaves.back().name, "/maps/map.bin");
    EXPECT_EQ(saveInto(""), Cancelled);
    // The folder is now the file saved above, and nothing can be written inside a file, so the
    // attempt fails.
    EXPECT_EQ(saveInto(saves.pathOf("map.bin")), Failed);
}

TEST_F(HostTest, TheSaveDialogAnswersWithAPathACancellationOrAFailure) {
    const TempDir programs;
    // With PATH replaced, the dialog programs found are only those written here. The scripts still
    // run because they name their shell by its full path and use nothing but `echo` and `exit`.
    const ScopedVariable path("PATH", programs.path());
    const auto answerWith = [&](const std::string& program, const std::string& script,
                                const SaveProposal& proposal = {"a; b"}) {
        std::filesystem::permissions(programs.write(program, "#!/bin/sh\n" + script), std::filesystem::perms::all);
        std::optional<std::string> answer;
        askWhereToSave(proposal, [&](const Result<std::string>& chosen) { answer = chosen ? *chosen : "failure"; });
        // The dialog is a separate process, so its answer needs real time to pass, and frames have
        // to run for it to be delivered.
        while (!answer) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            runFrames();
        }
        return *answer;
    };
    // A program of another name is not asked, so there is nothing to show a dialog with.
    EXPECT_EQ(answerWith("other", ""), "failure");
    // The script prints its second argument, the proposed path. The space and the semicolon come
    // back intact, so the name reaches the program as one argument and is not read by a shell.
    EXPECT_EQ(answerWith("kdialog", "echo \"$2\""), std::filesystem::current_path() / "a; b");
    EXPECT_EQ(answerWith("kdialog", "echo \"$2\"", {"a; b", "/the place"}), "/the place/a; b");
    // A folder called "-f" is made absolute, so the program cannot mistake it for an option.
    EXPECT_EQ(answerWith("kdialog", "echo \"$2\"", {"a; b", "-f"}), std::filesystem::current_path() / "-f/a; b");
    // The kdialog script is still in the folder and would have printed the proposal, so this
    // answer shows that zenity is preferred when both are there.
    EXPECT_EQ(answerWith("zenity", "echo /chosen"), "/chosen");
    // Status 1 still gives a successful result, which is how a dismissed dialog is told apart from
    // one that broke, as with status 5.
    EXPECT_EQ(answerWith("zenity", "exit 1"), "");
    EXPECT_EQ(answerWith("zenity", "exit 5"), "failure");
}

// The timer ticks after 30 s of a still picture, with one frame presented until then. The tween
// begun by that tick takes its full second, ending near 31 s after about 60 more frames. Were its
// start counted from the last frame before the sleep, it would be over at once.
TEST_F(HostTest, TheLoopPaintsOnlyChangesAndWhatStartsAfterASleepTakesItsFullTime) {
    const auto shape = stage().addNew<Shape>();
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect({0, 0, 10, 10});

    Timer timer(30'000);
    timer.ticked.connect([&] {
        EXPECT_EQ(host().presentedFrames, 1);
        tweens().to(*shape, 1, {{"x", 600}}, {.onComplete = [&] { runtime().quit(3); }});
    });
    timer.start();

    EXPECT_EQ(runtime().run(), 3);
    // The tolerance is a little over two frames of a sixtieth of a second.
    EXPECT_NEAR(host().now(), 31, 0.04);
    EXPECT_NEAR(host().presentedFrames, 60, 3);
}

// The curtain is added later and so lies over the counting shape. That shape must nevertheless be
// painted once before the 30 s sleep, so that the work is not left for the moment when the curtain
// goes.
TEST_F(HostTest, TheLoopMakesWhatACurtainHidesBeforeItSleeps) {
    const auto hidden = stage().addNew<CountingShape>();
    const auto curtain = stage().addNew<Shape>();
    curtain->graphics().beginFill(0x0D1F24);
    curtain->graphics().drawRect({0, 0, 800, 480});

    Timer timer(30'000);
    timer.ticked.connect([&] {
        EXPECT_EQ(hidden->paintCount, 1);
        EXPECT_EQ(host().presentedFrames, 1);
        runtime().quit(3);
    });
    timer.start();

    EXPECT_EQ(runtime().run(), 3);
    EXPECT_NEAR(host().now(), 30, 0.04);
}

/// Under a notice that the game cannot go on, nothing moves or counts, and no key is heard; the notice still hears the
/// pointer, and follows the window.
TEST_F(HostTest, AHeldGameStandsStillWhileThePointerAndTheWindowStillArrive) {
    const auto shape = stage().addNew<Shape>();
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect({0, 0, 100, 100});
    std::map<std::string, int> heard;
    Timer timer(100);
    timer.ticked.connect([&] { ++heard["tick"]; });
    timer.start();
    stage().enterFrame.connect([&] { ++heard["frame"]; });
    stage().keyDown().connect([&](KeyEvent&) { ++heard["key"]; });
    stage().resized.connect([&] { ++heard["resize"]; });
    stage().on(Mouse::Click).connect([&] { ++heard["click"]; });
    tweens().to(*shape, 1, {{"x", 600}});
    tweens().delayedCall(0.5, [&] { ++heard["call"]; });

    // Held before any time passes. The 5 s that follow would otherwise complete the tween, make
    // the delayed call and tick the timer many times.
    runtime().hold();
    wait(5);
    key(Key::Space);
    click({50, 50});
    resize(640, 360);
    EXPECT_EQ(shape->x(), 0);
    // A key enters the map only when its handler runs, so comparing the whole map also proves that
    // no tick, frame, key or delayed call was heard.
    EXPECT_EQ(heard, (std::map<std::string, int>{{"click", 1}, {"resize", 1}}));
}

} // namespace
} // namespace kestrin
