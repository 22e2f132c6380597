#include "runtime/host/DesktopHost.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/core/Timer.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/ChildProcess.hpp"
#include "runtime/text/TextField.hpp"
#include "support/runtime/ScopedVariable.hpp"
#include "support/runtime/TempDir.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace kestrin {
namespace {

using testing::ElementsAre;

/// A real window of 400 by 300 in the middle of a private screen of 800 by 600, so with its corner at 200, 150.
class DesktopHostTest : public testing::Test, public Trackable {
protected:
    DesktopHostTest() {
        stage.enterFrame.connect(this, [this] { ++frames; });
    }

    /// Runs the loop until xdotool has given this input and the condition holds, or for half a minute. The input
    /// waits for the first frame to end: a key brings its text only once a frame has told the window where the caret
    /// is, which turns typing on.
    void drive(const std::string& commands, const std::function<bool()>& isDone) {
        std::shared_ptr<ChildProcess> tool;
        Timer poll(10);
        poll.ticked.connect([&] {
            if (!tool && frames > 0) {
                const auto started = ChildProcess::start(split("xdotool " + commands, " "));
                if (!started) {
                    ADD_FAILURE() << started.reason();
                    return runtime.quit();
                }
                tool = *started;
            }
            if ((tool && tool->exitCode() && isDone()) || host.now() > 30)
                runtime.quit();
        });
        poll.start();
        runtime.run();
    }

    std::string displayName() const {
        if (!server)
            throw std::runtime_error(server.reason());
        ChildProcess& process = **server;
        while (!process.output().ends_with('\n') && !process.exitCode())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ':' + std::string(trim(process.output()));
    }

    const Result<std::shared_ptr<ChildProcess>> server =
        ChildProcess::start({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"});
    const ScopedVariable display{"DISPLAY", displayName()};
    const ScopedVariable videoDriver{"SDL_VIDEODRIVER", "x11"};
    const ScopedVariable audioDriver{"SDL_AUDIODRIVER", "dummy"};
    const TempDir folder;
    DesktopHost host{"probe", {400, 300}};
    Runtime runtime{host, {folder.path(), folder.path()}};
    Stage& stage = runtime.stage();
    int frames = 0;
};

TEST_F(DesktopHostTest, RealPointerEventsArriveEvenFromOutsideTheWindow) {
    std::vector<std::string> heard;
    const auto record = [&](Mouse kind, std::string name) {
        stage.on(kind).connect([&heard, name](MouseEvent& event) {
            const std::string place = formatNumber(event.stagePosition.x) + ',' + formatNumber(event.stagePosition.y);
            heard.push_back(name + (event.modifiers.ctrl ? "+ctrl " : " ") + (event.kind == Mouse::Up ? "" : place));
        });
    };
    record(Mouse::Click, "click");
    record(Mouse::Up, "up");

    drive("search --sync --name probe windowfocus --sync mousemove 230 170 click 1 click 3 "
          "mousemove 300 200 keydown ctrl click 1 keyup ctrl "
          "mousemove 400 300 mousedown 1 sleep 0.2 mousemove 400 20 mouseup 1",
          [&] { return heard.size() >= 5; });
    EXPECT_THAT(heard, ElementsAre("up ", "click 30,20", "up+ctrl ", "click+ctrl 100,50", "up "));
}

TEST_F(DesktopHostTest, RealKeysEditTextAndTheStageFollowsTheWindow) {
    const auto field = stage.addNew<TextField>();
    field->setEditable(true);
    stage.setFocus(field.get());

    drive("search --sync --name probe windowfocus --sync windowsize 500 350 "
          "key --window 0 F i x BackSpace r e ctrl+a ctrl+c End 1",
          [&] { return field->text().ends_with('1') && stage.stageWidth() == 500; });
    EXPECT_EQ(field->text(), "Fire1");
    EXPECT_EQ(host.clipboardText(), "Fire");
    EXPECT_EQ(stage.stageHeight(), 350);
}

TEST_F(DesktopHostTest, TheLinkOpenerStartsForRealClicksAndKeysAloneAndTakesTheLongestLink) {
    // It stands in for the desktop's own, and notes each address that it is given.
    const TempDir programs;
    const std::string notes = programs.pathOf("opened");
    std::filesystem::permissions(programs.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + notes + "'\n"),
                                 std::filesystem::perms::all);
    const ScopedVariable path("PATH", programs.path() + ':' + std::getenv("PATH"));

    Timer timer(10);
    timer.ticked.connect([&] { host.openLink("https://a.example/timer"); });
    timer.start();
    // The longest that one argument of a new program may be, with its closing zero.
    const std::string longest = "https://a.example/" + std::string(128 * 1024 - 19, 'a');
    std::vector<std::string> clicked = {"https://a.example/click", longest, longest + 'a'};
    stage.on(Mouse::Click).connect([&] {
        host.openLink(clicked.front());
        clicked.erase(clicked.begin());
    });
    stage.keyDown().connect([&] { host.openLink("https://a.example/key"); });

    testing::internal::CaptureStderr();
    drive("search --sync --name probe windowfocus --sync mousemove 230 170 click 1 sleep 0.5 click 1 sleep 0.5 click 1 "
          "key Return",
          [&] { return clicked.empty() && host.now() > 2; });
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_THAT(split(trim(programs.read("opened")), "\n"),
                ElementsAre("https://a.example/click", longest, "https://a.example/key"));
    EXPECT_EQ(split(reported, "\"https://a.example/timer\": a link opens only for a click or key").size(), 2u)
        << reported;
    EXPECT_THAT(reported, testing::HasSubstr("(131072 bytes): the desktop's link opener takes at most 131071 bytes"));
}

TEST(DesktopHostAudio, WithoutASoundDeviceItSaysSoInOneLineOfItsOwn) {
    // An empty configuration leaves the sound library no device to find, whatever the machine has.
    const TempDir folder;
    const ScopedVariable soundConfig{"ALSA_CONFIG_PATH", folder.write("asound.conf", "")};
    const ScopedVariable audioDriver{"SDL_AUDIODRIVER", "alsa"};
    const ScopedVariable videoDriver{"SDL_VIDEODRIVER", "offscreen"};
    DesktopHost host{"probe", {400, 300}};

    testing::internal::CaptureStderr();
    EXPECT_FALSE(host.startAudio([](std::span<float>) {}));
    host.stopAudio();
    // One line: the library's own lines would end the first and begin another.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("There is no sound device, so the game is silent \\([^\n]+\\)\\.\n"));
}

} // namespace
} // namespace kestrin
