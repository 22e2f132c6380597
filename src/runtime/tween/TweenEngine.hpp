#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/tween/Timeline.hpp"

#include <unordered_map>

namespace kestrin {

class CallQueue;

/// The game's clock: it runs tweens, timelines and delayed calls.
///
///     tweens().to(*clip, 0.5, {{"x", 10}, {"autoAlpha", 0}}, {.delay = 1, .ease = ease::sineIn, .onComplete = done});
///
/// A property is a field of the target, or one of "autoAlpha", "scale", "tint" (a colour, or null), "frame",
/// "frameLabel", the filters (`{"blurFilter", Value::Map{{"blurX", 8}}}`) and the other plug-ins of docs/layouts.md.
/// One that the target lacks is ignored.
class TweenEngine : public Service<TweenEngine> {
public:
    using Call = std::function<void()>;
    enum class Ending { Stop, Complete };

    TweenEngine();
    ~TweenEngine();

    /// With no duration and no delay it applies, and completes, before this returns.
    TweenHandle to(Object& target, double seconds, Value::Map properties, TweenOptions options = {});
    /// Sets properties at once, and takes them over from the target's running tweens.
    void set(Object& target, Value::Map properties) { to(target, 0, std::move(properties)); }
    /// A tween that animates nothing: a countdown that can be read, scaled and completed.
    TweenHandle wait(double seconds, TweenOptions options = {});
    /// Starts at once; append its steps before the next tick.
    std::shared_ptr<Timeline> timeline();

    /// Never runs inside this call: with a delay of 0 or less it runs on the next tick. Made by another delayed call,
    /// it counts from that one's due time. The owner is only a key for killCallsOf.
    void delayedCall(double seconds, Call call, const void* owner = nullptr);
    /// An owner that is an Object is held until the call has run, and killTweensOf reaches the call.
    void delayedCall(double seconds, Call call, const Object* owner);
    void killCallsOf(const void* owner);
    void killCallsOf(const Object* owner) { killCallsOf(static_cast<const void*>(owner)); }
    std::size_t waitingCallCount() const;

    /// Whether a tween or a timeline's step has yet to finish with the target; delayed and paused ones count.
    bool isTweening(const Object& target) const;
    /// Ends the target's tweens and its steps in timelines, and drops the delayed calls that it owns.
    void killTweensOf(const Object& target, Ending ending = Ending::Stop);

    /// Pauses the tweens and calls that exist now; those made afterwards run.
    void pauseAll();
    void resumeAll();
    /// Ends every tween and call without completing any.
    void killAll();

    double timeScale() const { return timeScale_; }
    /// The game speed. Below 0 counts as 0, and what is not finite is ignored.
    void setTimeScale(double scale);

    /// Curves that tween strings name as "CustomEase.name".
    EaseTable customEases;

    /// One tick: the calls that are due, then the tweens. A stall counts as a quarter of a second.
    void advance(double realSeconds);
    /// Real seconds for which the loop may sleep: 0 while something moves, nothing while nothing even waits, and never
    /// so long that the sleep would be taken for a stall.
    std::optional<double> secondsUntilNextTick() const;

private:
    friend class Tween;
    friend class TweenStep;

    TweenHandle startTween(Object* target, double seconds, Value::Map properties, TweenOptions options);
    void addStep(const Object* target, TweenStep* step);
    void removeStep(const Object* target, TweenStep* step);
    /// A snapshot, oldest first, that keeps the steps alive.
    std::vector<std::shared_ptr<TweenStep>> stepsOf(const Object* target) const;

    std::vector<TweenHandle> tweens_;
    std::unordered_map<const Object*, std::vector<TweenStep*>> stepsByTarget_;
    std::unique_ptr<CallQueue> calls_;
    double timeScale_ = 1;
};

/// Inside a component or the hub, whose own `tweens` hides this name, write `kestrin::tweens()`.
inline TweenEngine& tweens() {
    return TweenEngine::current();
}

} // namespace kestrin
