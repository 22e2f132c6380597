#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/tween/Ease.hpp"

namespace kestrin {

/// What a tween does, as it begins, to the other tweens of its target.
enum class Overwrite {
    None,
    /// Ends all of them, waiting ones too, except those of its own timeline.
    All,
    /// Takes the properties that it shares with running or paused ones; they go on with the rest, and complete.
    Shared,
};

/// A field whose end value is asked for anew at every update.
struct MovingEnd {
    std::string field;
    std::function<double()> value;
};

struct TweenOptions {
    static constexpr int forever = -1;

    /// Seconds before the tween begins; in a timeline, counted from the end of the step before.
    double delay = 0;
    /// A quadratic ease-out when empty.
    Ease ease{};
    /// How many more times to run, or `forever`.
    int repeat = 0;
    Overwrite overwrite = Overwrite::Shared;
    /// Properties that are set as the tween begins, before it reads its start values.
    Value::Map from{};
    std::vector<MovingEnd> movingEnds{};
    /// Held, like the target, while the tween runs: name here the object that the callbacks use.
    const Object* owner = nullptr;
    std::function<void()> onUpdate{};
    /// Runs once each time the tween reaches its end going forwards.
    std::function<void()> onComplete{};
};

} // namespace kestrin
