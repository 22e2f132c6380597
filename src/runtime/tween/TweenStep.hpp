#pragma once

#include "runtime/tween/Track.hpp"
#include "runtime/tween/TweenOptions.hpp"

namespace kestrin {

class Tween;

/// One stretch of a Tween: the animation of one target. Times are those of the tween's playhead.
///
/// A step is *enrolled* while its tween has yet to play it: then it holds its target and the engine can find it.
/// It is *engaged* once it has taken its properties over and is moving them.
class TweenStep {
public:
    using Holds = std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>;

    TweenStep(Tween& tween, double start, Object* target, double seconds, Value::Map properties, TweenOptions options);

    Tween& tween() const { return tween_; }
    double start() const { return start_; }
    double end() const { return end_; }
    /// Whether the playhead has entered it, and not gone back before it since.
    bool hasBegun() const { return begun_; }
    bool isEnrolled() const { return enrolled_; }
    bool isTargetAlive() const { return !target_ || !targetTracker_.expired(); }

    void enrol();
    /// The result keeps the target and the owner alive until the caller is ready to let them go.
    [[nodiscard]] Holds withdraw();
    /// Keeps the target and the owner alive across callbacks.
    [[nodiscard]] Holds hold() const;

    void render(double time);
    /// Shows the end values ahead of the step's turn.
    void preview();
    /// Goes back before the start; `restore` puts the start values back.
    void rewind(bool restore);
    void notifyUpdate() const { notify(options_.onUpdate); }
    void notifyComplete() const { notify(options_.onComplete); }

    /// Ends this step alone, with or without its completion.
    void kill();
    void complete();

private:
    void engage();
    void buildTracks();
    void takeOver();
    void surrender(const std::vector<Track>& wanted);
    void apply(const Phase& phase);
    Phase phaseAt(double time) const;
    void notify(const std::function<void()>& callback) const;

    Tween& tween_;
    double start_;
    double seconds_;
    double end_;
    Object* target_;
    Tracker targetTracker_;
    Tracker ownerTracker_;
    Holds holds_;
    Value::Map properties_;
    TweenOptions options_;
    std::optional<std::vector<Track>> tracks_;
    bool begun_ = false;
    bool enrolled_ = false;
    bool engaged_ = false;
};

} // namespace kestrin
