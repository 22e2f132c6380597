#include "runtime/core/Timer.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/host/SaveDialog.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/runtime/CountingShape.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/ScopedVariable.hpp"

#include <filesystem>
#include <map>
#include <thread>

namespace kestrin {
namespace {

using HostTest = HeadlessTest;

TEST_F(HostTest, OnlyWebAndMailLinksAreOpened) {
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", " http://a", "ftp://a", "http://a\nb", ""})
        EXPECT_FALSE(host().openLink(url)) << url;
    for (const char* url : {"http://a/$(b);c", "HTTPS://a", "mailto:a@b"})
        EXPECT_TRUE(host().openLink(url)) << url;
    EXPECT_EQ(host().openedLinks.size(), 3u);
}

TEST_F(HostTest, SavingTellsHowItEndedAndANameCannotChooseTheFolder) {
    using enum SaveOutcome::Status;
    const auto saveInto = [&](const std::string& folder) {
        std::optional<SaveOutcome::Status> status;
        host().savesFolder = folder;
        host().saveFile({"../map.bin", "/maps"}, "bytes", [&](const SaveOutcome& outcome) { status = outcome.status; });
        EXPECT_FALSE(status);
        runFrames();
        return status;
    };
    EXPECT_EQ(saveInto(saves.path()), Saved);
    EXPECT_EQ(saves.read("map.bin"), "bytes");
    EXPECT_EQ(host().proposedSaves.back().folder + '/' + host().proposedSaves.back().name, "/maps/map.bin");
    EXPECT_EQ(saveInto(""), Cancelled);
    EXPECT_EQ(saveInto(saves.pathOf("map.bin")), Failed);
}

TEST_F(HostTest, TheSaveDialogAnswersWithAPathACancellationOrAFailure) {
    const TempDir programs;
    const ScopedVariable path("PATH", programs.path());
    const auto answerWith = [&](const std::string& program, const std::string& script,
                                const SaveProposal& proposal = {"a; b"}) {
        std::filesystem::permissions(programs.write(program, "#!/bin/sh\n" + script), std::filesystem::perms::all);
        std::optional<std::string> answer;
        askWhereToSave(proposal, [&](const Result<std::string>& chosen) { answer = chosen ? *chosen : "failure"; });
        while (!answer) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            runFrames();
        }
        return *answer;
    };
    EXPECT_EQ(answerWith("other", ""), "failure");
    EXPECT_EQ(answerWith("kdialog", "echo \"$2\""), std::filesystem::current_path() / "a; b");
    EXPECT_EQ(answerWith("kdialog", "echo \"$2\"", {"a; b", "/the place"}), "/the place/a; b");
    EXPECT_EQ(answerWith("kdialog", "echo \"$2\"", {"a; b", "-f"}), std::filesystem::current_path() / "-f/a; b");
    EXPECT_EQ(answerWith("zenity", "echo /chosen"), "/chosen");
    EXPECT_EQ(answerWith("zenity", "exit 1"), "");
    EXPECT_EQ(answerWith("zenity", "exit 5"), "failure");
}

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
    EXPECT_NEAR(host().now(), 31, 0.04);
    EXPECT_NEAR(host().presentedFrames, 60, 3);
}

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

    runtime().hold();
    wait(5);
    key(Key::Space);
    click({50, 50});
    resize(640, 360);
    EXPECT_EQ(shape->x(), 0);
    EXPECT_EQ(heard, (std::map<std::string, int>{{"click", 1}, {"resize", 1}}));
}

} // namespace
} // namespace kestrin
