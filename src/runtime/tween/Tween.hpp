#pragma once

#include "runtime/tween/TweenOptions.hpp"

#include <memory>

namespace kestrin {

class TweenEngine;
class TweenStep;

/// The playhead of an animation that TweenEngine has made. It runs whether or not anyone keeps its handle, and a kept
/// handle holds the target only while it runs, so a target may keep its own tweens.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    explicit Tween(double delay = 0);
    ~Tween();

    /// Seconds, without the delay; infinite for a tween that repeats for ever.
    double duration() const { return duration_; }
    /// From 0 to exactly the duration.
    double elapsed() const { return time_ > 0 ? time_ : 0; }
    double progress() const;
    /// These move the target at once and run no callback; a tween put at its end completes on the next tick.
    void setElapsed(double seconds);
    void setProgress(double fraction) { setElapsed(fraction * duration_); }

    double timeScale() const { return timeScale_; }
    /// Multiplies this tween's rate; 0 stops it.
    void setTimeScale(double scale);

    /// True from its making until it ends or is killed, also while it is delayed or paused.
    bool isActive() const { return engine_ != nullptr; }
    bool isPaused() const { return paused_; }

    void pause();
    void resume() { paused_ = false; }
    /// Runs forwards from where it stands, also after a pause or a kill.
    void play();
    /// Runs back to the start from where it stands, also after its end. Arriving there calls nothing.
    void reverse();
    /// Jumps to the end and runs the callbacks, now. Does nothing unless the tween is active.
    void complete();
    /// Stops where it stands, without completing.
    void kill();

protected:
    void append(Object* target, double seconds, Value::Map properties, TweenOptions options);

private:
    friend class TweenEngine;
    friend class TweenStep;
    enum class Callbacks { Run, Skip };

    void start();
    void turn(bool reversed);
    void advance(double seconds);
    void seekForwards(double time, Callbacks callbacks);
    void seekBackwards(double time, Callbacks callbacks);
    bool isAtEnd() const { return cursor_ == steps_.size(); }
    bool isDue(const TweenStep& step) const;
    double secondsUntilNextChange() const;

    std::vector<std::unique_ptr<TweenStep>> steps_;
    /// The first step that has not reached its end.
    std::size_t cursor_ = 0;
    TweenEngine* engine_ = nullptr;
    /// Negative during the delay.
    double time_;
    double duration_ = 0;
    double timeScale_ = 1;
    /// Changes whenever the playhead is stopped, turned or moved, which tells a seek that a callback has overruled it.
    unsigned revision_ = 0;
    bool delayed_;
    bool paused_ = false;
    bool reversed_ = false;
    bool listed_ = false;
    bool hasPlayed_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

} // namespace kestrin
