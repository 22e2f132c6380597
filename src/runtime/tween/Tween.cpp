/*
 * Moves a playhead over a row of steps laid end to end, with gaps where a step has a delay.
 * advance() turns the engine's ticks into a seek forwards or backwards; a seek renders the steps
 * it crosses in order and runs their callbacks, while setElapsed() seeks without callbacks.
 * cursor_ and time_ describe the position, and engine_ is set only while the tween is active. A
 * callback may pause, turn, kill or move the tween in the middle of a seek, so these raise
 * revision_, and the seek stops once it sees another value.
 */
#include "runtime/tween/Tween.hpp"

#include "runtime/tween/TweenEngine.hpp"
#include "runtime/tween/TweenStep.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrin {

// A delay of 2 puts the playhead at -2, from where it runs up to 0. A negative delay or NaN fails
// the comparison and counts as none.
Tween::Tween(double delay) : time_(delay > 0 ? -delay : 0), delayed_(delay > 0) {}

Tween::~Tween() = default;

double Tween::progress() const {
    if (isAtEnd())
        return 1;
    return duration_ > 0 ? elapsed() / duration_ : 0;
}

void Tween::setElapsed(double seconds) {
    // setProgress() on a tween that repeats for ever multiplies by infinity and arrives here as
    // infinity or NaN, which leaves the playhead alone.
    if (!std::isfinite(seconds))
        return;
    const auto self = shared_from_this();
    ++revision_;
    const double time = std::clamp(seconds, 0.0, duration_);
    if (time >= time_)
        seekForwards(time, Callbacks::Skip);
    else
        seekBackwards(time, Callbacks::Skip);
    // A jump changes which steps lie ahead, so start() sorts them anew.
    if (isActive())
        start();
}

void Tween::setTimeScale(double scale) {
    if (std::isfinite(scale))
        timeScale_ = std::max(scale, 0.0);
}

void Tween::pause() {
    paused_ = true;
    ++revision_;
}

void Tween::play() {
    turn(false);
}

void Tween::reverse() {
    turn(true);
}

void Tween::complete() {
    if (!isActive())
        return;
    const auto self = shared_from_this();
    // Lifts a pause and undoes a reversal, so that the steps ahead are enrolled and the seek runs
    // their callbacks.
    turn(false);
    ++revision_;
    seekForwards(duration_, Callbacks::Run);
}

void Tween::kill() {
    if (!isActive())
        return;
    // Letting a target go may destroy it, and this tween with it, so that comes last.
    std::vector<TweenStep::Holds> held;
    for (const auto& step : steps_)
        held.push_back(step->withdraw());
    engine_ = nullptr;
    ++revision_;
}

void Tween::append(Object* target, double seconds, Value::Map properties, TweenOptions options) {
    const double delay = options.delay > 0 ? options.delay : 0;
    TweenStep& step = *steps_.emplace_back(std::make_unique<TweenStep>(*this, duration_ + delay, target, seconds,
                                                                       std::move(properties), std::move(options)));
    duration_ = step.end();

    // Steps without length at the head are over at once. The cursor passes the step, and the step
    // is withdrawn, before the callbacks run, so that they find it finished.
    if (duration_ == 0 && !delayed_) {
        const auto held = step.hold();
        step.render(0);
        cursor_ = steps_.size();
        const auto released = step.withdraw();
        step.notifyUpdate();
        step.notifyComplete();
        return;
    }
    if (!(seconds > 0) && delay == 0 && !delayed_)
        step.preview();
    // A running timeline enrols the new step here; a single tween is not active yet, and start()
    // enrols its step afterwards.
    if (isActive())
        step.enrol();
}

/// Lists the tween with the engine, and enrols exactly the steps that lie ahead of the playhead.
void Tween::start() {
    if (!engine_)
        engine_ = &tweens();
    // A tween that was killed and played again before the engine's next tick is still on the list,
    // and a second entry would advance it twice.
    if (!std::exchange(listed_, true))
        engine_->tweens_.push_back(shared_from_this());

    // Outlives the loop, so that what the steps held is let go only after they have been sorted.
    std::vector<TweenStep::Holds> held;
    for (std::size_t index = 0; index < steps_.size(); ++index) {
        TweenStep& step = *steps_[index];
        if (reversed_ ? step.hasBegun() : index >= cursor_)
            step.enrol();
        else
            held.push_back(step.withdraw());
    }
}

void Tween::turn(bool reversed) {
    paused_ = false;
    if (isActive() && reversed == reversed_)
        return;
    const auto self = shared_from_this();
    reversed_ = reversed;
    ++revision_;
    // A finished tween told to play stays finished, as nothing lies ahead of it; told to reverse,
    // it sets out from its end.
    if (isActive() || reversed || !isAtEnd())
        start();
}

void Tween::advance(double seconds) {
    if (!isActive() || paused_ || timeScale_ == 0)
        return;
    const double step = seconds * timeScale_;
    if (reversed_) {
        // A reverse during the delay keeps its negative time, since moving to 0 would go forwards.
        seekBackwards(time_ - step > timeTolerance ? time_ - step : std::min(time_, 0.0), Callbacks::Run);
    } else {
        hasPlayed_ = true;
        seekForwards(std::min(time_ + step, duration_), Callbacks::Run);
    }
}

void Tween::seekForwards(double time, Callbacks callbacks) {
    const unsigned revision = revision_;
    const bool notifies = callbacks == Callbacks::Run;
    // With steps from 0 to 1 and from 1 to 2, a tick from 0.9 to 1.2 renders the first at 1,
    // completes it, then renders the second at 1.2.
    while (!isAtEnd() && steps_[cursor_]->start() <= time + timeTolerance) {
        TweenStep& step = *steps_[cursor_];
        const auto held = step.hold();
        const bool reachesEnd = step.end() <= time + timeTolerance;
        time_ = reachesEnd ? step.end() : time;
        if (step.isEnrolled() || !notifies)
            step.render(time_);
        if (step.isEnrolled() && notifies)
            step.notifyUpdate();

        // A silent seek leaves the last completion to the next tick.
        const bool isLast = cursor_ + 1 == steps_.size();
        if (revision != revision_ || !reachesEnd || (isLast && !notifies))
            return;

        // Read before withdraw(), which ends the enrolment.
        const bool completes = step.isEnrolled() && notifies;
        const auto released = step.withdraw();
        ++cursor_;
        // The kill comes before the last completion callback, which therefore finds the tween
        // inactive and may set it going again. It also raises revision_, so the loop ends below.
        if (isLast)
            kill();
        if (completes)
            step.notifyComplete();
        if (revision != revision_)
            return;
    }
    time_ = time;
    // An empty timeline, or one whose steps were all completed as they were appended, ends here on
    // its next tick.
    if (isAtEnd() && notifies)
        kill();
}

void Tween::seekBackwards(double time, Callbacks callbacks) {
    const unsigned revision = revision_;
    const bool notifies = callbacks == Callbacks::Run;
    time_ = time;
    // Begins at the cursor's step and walks down. From 1.3 to 0.6, a step from 1 to 2 is rewound,
    // then one from 0 to 1 is rendered at 0.6.
    for (std::size_t index = std::min(cursor_ + 1, steps_.size()); index-- > 0;) {
        TweenStep& step = *steps_[index];
        // At 0 the walk does not stop here, so that instant steps at the head, whose end is 0, are
        // reached too.
        if (time > 0 && time >= step.end())
            return;
        cursor_ = index;
        if (!step.hasBegun())
            continue;

        const auto held = step.hold();
        const bool plays = step.isEnrolled() || !notifies;
        const bool isInside = time > step.start();
        // The instant steps at the head of a timeline are its start state. They are undone only where they are all
        // that there is, and have been on show.
        const bool isStartState = step.end() == 0 && (duration_ > 0 || !hasPlayed_);
        if (!isInside) {
            step.rewind(plays && !isStartState);
            const auto released = step.withdraw();
        } else if (plays) {
            step.render(time);
        }
        if (plays && notifies)
            step.notifyUpdate();
        if (isInside || revision != revision_)
            return;
    }
    if (time <= 0 && notifies)
        kill();
}

bool Tween::isDue(const TweenStep& step) const {
    if (reversed_)
        return step.hasBegun() && step.end() >= time_;
    return step.start() <= time_ && !isAtEnd() && steps_[cursor_].get() == &step;
}

double Tween::secondsUntilNextChange() const {
    if (!isActive() || paused_ || timeScale_ == 0)
        return std::numeric_limits<double>::infinity();
    if (reversed_ || isAtEnd())
        return 0;
    // With the next start at 3, the playhead at 1 and a scale of 2, the wait is 1 second. Inside a
    // step the difference is negative and becomes 0.
    return std::max(steps_[cursor_]->start() - time_, 0.0) / timeScale_;
}

} // namespace kestrin
