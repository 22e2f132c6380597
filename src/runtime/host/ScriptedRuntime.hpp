#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace kestrin {

class DisplayObject;

/// A Runtime on a HeadlessHost, played by code: 60 virtual frames a second, as fast as they can be computed.
///
/// Every load ends before the next frame begins, so a run depends on nothing but its options and its script.
class ScriptedRuntime {
public:
    static constexpr int framesPerSecond = 60;

    /// Thrown in place of a frame once an ending signal has come (see EndingSignals), so that a long command stops at
    /// once. It is no std::exception, which a handler's guard would take for the fault of one event.
    struct Ended {};

    ScriptedRuntime(const RuntimeOptions& options, WindowSize size);

    HeadlessHost& host() { return host_; }
    Runtime& runtime() { return *runtime_; }
    Stage& stage() { return runtime_->stage(); }
    /// Ends the runtime and makes a new one, as quitting and starting again would.
    void restart(const RuntimeOptions& options);

    /// Lets every outstanding load end, and those that follow from them, without a frame passing.
    void finishLoads();
    void runFrames(int count = 1);
    /// Runs frames without waiting for the loads that are under way, delivering only what has come from them: a
    /// transfer that takes its time then goes on beside the frames.
    void runFramesBesideLoads(int count = 1);
    void wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that long.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each of these gives the input and runs one frame. The pointer first moves to the stage point.
    void move(Point point, Modifiers modifiers = {});
    void press(Point point, Modifiers modifiers = {});
    void release(Point point, Modifiers modifiers = {});
    void click(Point point, Modifiers modifiers = {});
    void click(const DisplayObject& object, Modifiers modifiers = {}) { click(centreOf(object), modifiers); }
    void wheel(double lines);
    /// -1 to the left, 1 to the right.
    void swipe(int direction);
    /// Down and up again.
    void key(Key key, Modifiers modifiers = {});
    void type(std::string_view text);
    void resize(int width, int height);
    void setActive(bool isActive);
    void give(raw::Input input);

    /// The middle of an object's bounds, on the stage.
    static Point centreOf(const DisplayObject& object);

    /// Paints the stage as it is now.
    const Bitmap& screenshot() { return runtime_->paint(); }
    /// Writes it as a PNG file.
    Result<> saveScreenshot(const std::string& path);

protected:
    /// Called after every frame, if set.
    std::function<void()> afterFrame_;

private:
    void runFrame();
    raw::Pointer pointer(raw::Pointer::Action action, Point point, Modifiers modifiers) const;

    HeadlessHost host_;
    std::optional<Runtime> runtime_;
    std::int64_t frame_ = 0;
};

} // namespace kestrin
