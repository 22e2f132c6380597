/*
 * Plays one target's part of a tween. Enrolment lets the engine find the step and keeps its
 * objects alive; the first render engages it, which builds the tracks and settles conflicts with
 * rival steps. Each render then turns the playhead's time into a phase and applies it to the
 * tracks that no rival has taken. Tracks outlive withdrawal, so a step that is played again reuses
 * its old start values, unless a preview has thrown them away.
 */
#include "runtime/tween/TweenStep.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/tween/TrackBuilder.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrin {

namespace {

constexpr Phase atEnd{.fraction = 1, .ratio = 1};

// Zero is handled first because zero times infinity is not a number. Otherwise 0.5 seconds with a
// repeat of 2 lasts 1.5; the 1.0 keeps the sum out of integer overflow.
double totalSeconds(double seconds, int repeat) {
    if (seconds == 0)
        return 0;
    return repeat < 0 ? std::numeric_limits<double>::infinity() : seconds * (repeat + 1.0);
}

Tracker trackerOf(const Object* object) {
    return object ? object->tracker() : Tracker();
}

std::shared_ptr<const void> retain(const Tracker& tracker) {
    const auto object = tracker.lock();
    return object ? object->retain() : nullptr;
}

} // namespace

// Members initialise in the order of their declaration: end_ needs seconds_ to be set already, and
// options_ must come last because it moves from what the others read.
TweenStep::TweenStep(Tween& tween, double start, Object* target, double seconds, Value::Map properties,
                     TweenOptions options)
    : tween_(tween), start_(start), seconds_(seconds > 0 ? seconds : 0),
      end_(start + totalSeconds(seconds_, options.repeat)), target_(target), targetTracker_(trackerOf(target)),
      ownerTracker_(trackerOf(options.owner)), properties_(std::move(properties)), options_(std::move(options)) {}

void TweenStep::enrol() {
    if (enrolled_ || !isTargetAlive())
        return;
    enrolled_ = true;
    holds_ = hold();
    if (target_)
        tween_.engine_->addStep(target_, this);
}

// The holds are handed out, not dropped here, because releasing the last one may destroy the
// target while the caller still works with it.
TweenStep::Holds TweenStep::withdraw() {
    if (enrolled_ && target_)
        tween_.engine_->removeStep(target_, this);
    enrolled_ = false;
    engaged_ = false;
    return std::exchange(holds_, {});
}

TweenStep::Holds TweenStep::hold() const {
    return {retain(targetTracker_), retain(ownerTracker_)};
}

void TweenStep::render(double time) {
    begun_ = true;
    engage();
    apply(phaseAt(time));
}

// Dropping the tracks makes the step read its start values afresh when its turn comes, by which
// time earlier steps may have moved the target.
void TweenStep::preview() {
    render(end_);
    tracks_.reset();
    begun_ = false;
    engaged_ = false;
}

void TweenStep::rewind(bool restore) {
    if (restore) {
        engage();
        apply({});
    }
    begun_ = false;
}

// The tween goes on while another of its steps is enrolled.
void TweenStep::kill() {
    const auto held = withdraw();
    if (std::ranges::none_of(tween_.steps_, &TweenStep::isEnrolled))
        tween_.kill();
}

void TweenStep::complete() {
    if (!enrolled_)
        return;
    if (tween_.steps_.size() == 1) {
        tween_.complete();
        return;
    }
    // A second hold is needed because kill() gives up the step's own before the callbacks run.
    // Killing first means that a callback finds this step already ended.
    const auto held = hold();
    render(end_);
    kill();
    notifyUpdate();
    notifyComplete();
}

void TweenStep::engage() {
    if (std::exchange(engaged_, true) || !target_ || !isTargetAlive())
        return;
    // An older tween that only awaits its first tick is running as far as its maker knows. It must begin now, or it
    // would begin after this one and win.
    for (const auto& rival : tweens().stepsOf(target_)) {
        // The snapshot runs from oldest to newest, so stopping here leaves newer steps alone.
        if (rival.get() == this)
            break;
        if (&rival->tween_ != &tween_ && rival->enrolled_ && rival->tween_.isDue(*rival))
            rival->engage();
    }
    if (!tracks_)
        buildTracks();
    // A step that engages again claims back what rivals took from it in an earlier run.
    for (Track& track : *tracks_)
        track.takenOver = false;
    takeOver();
}

// The preset is applied before the second builder reads the target. With x at 50, a from of 0 and
// an end of 10, the tween runs from 0 to 10.
void TweenStep::buildTracks() {
    TrackBuilder preset(*target_, 0);
    preset.addProperties(options_.from);
    for (const Track& track : preset.takeTracks())
        track.apply(atEnd);

    TrackBuilder builder(*target_, seconds_);
    plugins::movingEnds(builder, options_.movingEnds);
    builder.addProperties(properties_);
    tracks_ = builder.takeTracks();
}

void TweenStep::takeOver() {
    if (options_.overwrite == Overwrite::None)
        return;
    // Without a delay a tween begins, in effect, when it is made: what was made after it is not its to end.
    const bool sparesNewer = start_ == 0 && !tween_.delayed_;
    // Iterates over a snapshot, since kill() removes steps from the engine's list.
    for (const auto& rival : tweens().stepsOf(target_)) {
        if (rival.get() == this && sparesNewer)
            break;
        if (&rival->tween_ == &tween_)
            continue;
        if (options_.overwrite == Overwrite::All)
            rival->kill();
        else if (rival->engaged_)
            rival->surrender(*tracks_);
    }
}

// Marks add up over several rivals. If x is wanted from a step that moves x and alpha, it goes on
// with alpha; a finite step goes on even with nothing left, so that it still completes.
void TweenStep::surrender(const std::vector<Track>& wanted) {
    if (!tracks_ || tracks_->empty())
        return;
    for (Track& track : *tracks_)
        track.takenOver |= std::ranges::count(wanted, track.property, &Track::property) > 0;
    // An endless tween has no completion to wait for.
    if (std::isinf(end_) && std::ranges::all_of(*tracks_, &Track::takenOver))
        kill();
}

void TweenStep::apply(const Phase& phase) {
    if (!tracks_)
        return;
    for (const Track& track : *tracks_) {
        if (!track.takenOver && isTargetAlive())
            track.apply(phase);
    }
}

// The two tests catch every time of a zero-length step, so the division below never sees 0.
// Starting at 1 with 2 seconds and one repeat, the end is 5, and time 3.5 gives 0.5 seconds and a
// fraction of 0.25.
Phase TweenStep::phaseAt(double time) const {
    if (time >= end_)
        return {.fraction = 1, .ratio = 1, .seconds = seconds_};
    if (time <= start_)
        return {};
    const double seconds = std::fmod(time - start_, seconds_);
    const double fraction = seconds / seconds_;
    return {fraction, options_.ease ? options_.ease(fraction) : ease::quadOut(fraction), seconds};
}

void TweenStep::notify(const std::function<void()>& callback) const {
    // The raw owner pointer is only compared with null; the tracker tells whether the object still
    // exists.
    const bool isOwnerAlive = !options_.owner || !ownerTracker_.expired();
    if (callback && isOwnerAlive && isTargetAlive())
        runEvent(callback);
}

} // namespace kestrin
