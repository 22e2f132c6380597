/*
 * Runs tweens and delayed calls on one clock. advance() hands a tick to the call queue and then to
 * the listed tweens, and afterwards drops those that have ended; secondsUntilNextTick() tells how
 * long the next tick can wait. A separate index finds steps by their target, for isTweening() and
 * killTweensOf(). Callbacks and destructors may start tweens while the engine is at work, so the
 * loops that can set them off go by a copy, a fixed count or a list taken out beforehand.
 */
#include "runtime/tween/TweenEngine.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/tween/CallQueue.hpp"
#include "runtime/tween/TweenStep.hpp"

#include <algorithm>
#include <cmath>

namespace kestrin {

namespace {

constexpr double longestTick = 0.25;
/// Leaves room to oversleep before the tick is cut short and the game's clock falls behind.
constexpr double longestSleep = 0.2;

} // namespace

TweenEngine::TweenEngine() : calls_(std::make_unique<CallQueue>()) {}

TweenEngine::~TweenEngine() {
    // The destructors of what is let go may start more.
    while (!tweens_.empty() || calls_->size() > 0) {
        calls_->killAll();
        for (const auto& tween : std::exchange(tweens_, {})) {
            // The list no longer holds the tween, so a later start() must be able to list it
            // again.
            tween->listed_ = false;
            tween->kill();
        }
    }
}

TweenHandle TweenEngine::to(Object& target, double seconds, Value::Map properties, TweenOptions options) {
    return startTween(&target, seconds, std::move(properties), std::move(options));
}

TweenHandle TweenEngine::wait(double seconds, TweenOptions options) {
    return startTween(nullptr, seconds, {}, std::move(options));
}

std::shared_ptr<Timeline> TweenEngine::timeline() {
    auto timeline = std::make_shared<Timeline>();
    // Started while still empty, so that append() finds the timeline active and enrols its steps.
    // If it has none by the next tick, it ends.
    timeline->start();
    return timeline;
}

void TweenEngine::delayedCall(double seconds, Call call, const void* owner) {
    calls_->schedule(seconds, std::move(call), owner, nullptr);
}

void TweenEngine::delayedCall(double seconds, Call call, const Object* owner) {
    auto held = owner ? owner->retain() : nullptr;
    // An owner that cannot be retained is not kept alive by the waiting call, so the call is tied
    // to the owner's life instead.
    if (owner && !held)
        call = owner->whileAlive(std::move(call));
    calls_->schedule(seconds, std::move(call), owner, std::move(held));
}

void TweenEngine::killCallsOf(const void* owner) {
    calls_->killCallsOf(owner);
}

std::size_t TweenEngine::waitingCallCount() const {
    return calls_->size();
}

bool TweenEngine::isTweening(const Object& target) const {
    return !stepsOf(&target).empty();
}

void TweenEngine::killTweensOf(const Object& target, Ending ending) {
    // Held to the end, since a waiting call or a step may own the last reference to the target.
    const auto held = target.retain();
    killCallsOf(&target);
    for (const auto& step : stepsOf(&target)) {
        if (ending == Ending::Complete)
            step->complete();
        else
            step->kill();
    }
}

void TweenEngine::pauseAll() {
    calls_->pauseAll();
    for (const auto& tween : tweens_)
        tween->pause();
}

void TweenEngine::resumeAll() {
    calls_->resumeAll();
    for (const auto& tween : tweens_)
        tween->resume();
}

void TweenEngine::killAll() {
    calls_->killAll();
    // Walks a copy, since a target destroyed by a kill may start a tween and so grow the list.
    // Such a new tween is not killed.
    for (const auto& tween : std::vector(tweens_))
        tween->kill();
}

void TweenEngine::setTimeScale(double scale) {
    if (std::isfinite(scale))
        timeScale_ = std::max(scale, 0.0);
}

void TweenEngine::advance(double realSeconds) {
    // After a stall of one second, at a scale of 2, time moves on by 0.25 * 2 = 0.5 seconds. A
    // negative time or NaN counts as 0.
    const double seconds = realSeconds > 0 ? std::min(realSeconds, longestTick) * timeScale_ : 0;
    // Tweens that callbacks start go to the end of the list, and wait for the next tick.
    const std::size_t count = tweens_.size();
    calls_->advance(seconds);
    // An index stays good when a callback appends a tween and the list reallocates. Ended tweens
    // keep their places until the loop is over.
    for (std::size_t index = 0; index < count; ++index)
        runEvent([&] { tweens_[index]->advance(seconds); });

    // Destroyed only once the list is whole again, since what their callbacks hold may use the engine as it goes.
    std::vector<TweenHandle> ended;
    for (auto& tween : tweens_) {
        tween->listed_ = tween->isActive();
        if (!tween->listed_)
            ended.push_back(std::move(tween));
    }
    // Moving a handle out has left null in its place, which marks the entries to close up.
    std::erase(tweens_, nullptr);
}

std::optional<double> TweenEngine::secondsUntilNextTick() const {
    double seconds = calls_->secondsUntilNextCall();
    if (seconds == 0)
        return 0;
    for (const auto& tween : tweens_)
        seconds = std::min(seconds, tween->secondsUntilNextChange());
    // Nothing is going to change by itself, so there is no tick to wait for. A scale of 0 has to
    // be caught before the division below.
    if (std::isinf(seconds) || timeScale_ == 0)
        return std::nullopt;
    // A change 0.1 seconds away at a scale of 2 gives 0.05; one 5 seconds away is cut to the
    // longest sleep.
    return std::min(seconds / timeScale_, longestSleep);
}

TweenHandle TweenEngine::startTween(Object* target, double seconds, Value::Map properties, TweenOptions options) {
    // The delay goes to the tween, as time before 0, and is taken out of the options so that
    // append() does not count it into the duration as well.
    auto tween = std::make_shared<Tween>(std::exchange(options.delay, 0));
    tween->append(target, seconds, std::move(properties), std::move(options));
    // An instant tween has completed inside append() and is not listed. Counting it as played lets
    // a later reverse() undo it.
    if (tween->isAtEnd())
        tween->hasPlayed_ = true;
    else
        tween->start();
    return tween;
}

void TweenEngine::addStep(const Object* target, TweenStep* step) {
    stepsByTarget_[target].push_back(step);
}

void TweenEngine::removeStep(const Object* target, TweenStep* step) {
    // The step must have been added under this target before, so an entry is there to be found.
    const auto found = stepsByTarget_.find(target);
    std::erase(found->second, step);
    if (found->second.empty())
        stepsByTarget_.erase(found);
}

// Each pointer shares ownership of the tween while it points at the step, so the steps stay valid
// even if a kill lets go of the tween's last other handle.
std::vector<std::shared_ptr<TweenStep>> TweenEngine::stepsOf(const Object* target) const {
    std::vector<std::shared_ptr<TweenStep>> steps;
    if (const auto found = stepsByTarget_.find(target); found != stepsByTarget_.end()) {
        for (TweenStep* step : found->second) {
            // A target that was not shared cannot be held, and another object may have its address by now.
            if (step->isTargetAlive())
                steps.emplace_back(step->tween().shared_from_this(), step);
        }
    }
    return steps;
}

} // namespace kestrin
