/*
 * Plays a Runtime by script on a clock that follows the number of frames. Inputs are queued in the
 * host, taken by the runtime and followed by a frame. Waiting also means running frames, so no
 * real time has to pass for it.
 */
#include "runtime/host/ScriptedRuntime.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/host/EndingSignals.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/render/ImageCodec.hpp"

namespace kestrin {

using Action = raw::Pointer::Action;

// The host is declared before the runtime, so it is there when the runtime is built on it and
// outlives it.
ScriptedRuntime::ScriptedRuntime(const RuntimeOptions& options, WindowSize size)
    : host_(size), runtime_(std::in_place, host_, options) {}

void ScriptedRuntime::restart(const RuntimeOptions& options) {
    // The old runtime is destroyed before the new one is built. The host and the frame count stay,
    // so the clock does not go back.
    runtime_.emplace(host_, options);
}

void ScriptedRuntime::finishLoads() {
    EventLoop::current().runUntilIdle();
}

void ScriptedRuntime::runFrames(int count) {
    for (int done = 0; done < count; ++done) {
        // Loads that the last frame starts are still under way on return; the next call or
        // finishLoads() ends them.
        finishLoads();
        runFrame();
    }
}

void ScriptedRuntime::runFramesBesideLoads(int count) {
    for (int done = 0; done < count; ++done) {
        EventLoop::current().runReady();
        runFrame();
    }
}

void ScriptedRuntime::runFrame() {
    // Checked before the count and the clock move, so no frame is half done when this is thrown.
    if (EndingSignals::received())
        throw Ended{};
    // Worked out from the count rather than added up, so rounding errors do not gather: frame 90
    // is at 1.5 seconds. It also overrides whatever a sleep has added to the clock.
    host_.setTime(static_cast<double>(++frame_) / framesPerSecond);
    runtime_->runFrame();
    if (afterFrame_)
        afterFrame_();
}

void ScriptedRuntime::wait(double seconds) {
    runFrames(roundToInt(seconds * framesPerSecond));
}

bool ScriptedRuntime::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last. With 10
    // seconds, up to 600 frames run and it is tested up to 601 times; with 0 seconds it is tested
    // once and no frame runs.
    for (int framesLeft = roundToInt(seconds * framesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        runFrames();
    }
    return true;
}

void ScriptedRuntime::move(Point point, Modifiers modifiers) {
    give(pointer(Action::Move, point, modifiers));
}

void ScriptedRuntime::press(Point point, Modifiers modifiers) {
    give(pointer(Action::Press, point, modifiers));
}

void ScriptedRuntime::release(Point point, Modifiers modifiers) {
    give(pointer(Action::Release, point, modifiers));
}

void ScriptedRuntime::click(Point point, Modifiers modifiers) {
    // The press is only queued, so that press and release together take one frame.
    host_.queueInput(pointer(Action::Press, point, modifiers));
    release(point, modifiers);
}

void ScriptedRuntime::wheel(double lines) {
    give(raw::Wheel{lines});
}

void ScriptedRuntime::swipe(int direction) {
    give(raw::Swipe{.offsetX = direction});
}

void ScriptedRuntime::key(Key key, Modifiers modifiers) {
    host_.queueInput(raw::Keystroke{key, true, modifiers});
    give(raw::Keystroke{key, false, modifiers});
}

void ScriptedRuntime::type(std::string_view text) {
    give(raw::Text{std::string(text)});
}

void ScriptedRuntime::resize(int width, int height) {
    give(raw::Resize{width, height});
}

void ScriptedRuntime::setActive(bool isActive) {
    give(raw::Activation{isActive});
}

void ScriptedRuntime::give(raw::Input input) {
    host_.queueInput(std::move(input));
    // The input is handled while the clock still shows the last frame's time. Loads that it starts
    // end in runFrames, before the new frame.
    runtime_->takeInput();
    runFrames();
}

Point ScriptedRuntime::centreOf(const DisplayObject& object) {
    return object.boundsIn(nullptr).centre();
}

Result<> ScriptedRuntime::saveScreenshot(const std::string& path) {
    return writeFileAtomically(path, encodePng(screenshot()));
}

// The time is the host's virtual one, so a press after 30 frames carries 0.5 seconds however fast
// the script runs.
raw::Pointer ScriptedRuntime::pointer(Action action, Point point, Modifiers modifiers) const {
    return {action, point, modifiers, host_.now()};
}

} // namespace kestrin
