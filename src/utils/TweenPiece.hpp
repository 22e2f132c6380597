#pragma once

#include "runtime/tween/TweenOptions.hpp"

namespace kestrin {

/// What one piece of a tween string hands to the engine.
struct TweenObject {
    Value::Map properties;
    TweenOptions options;
};

/// One link of a compiled tween string.
struct TweenPiece {
    TweenObject obj;
    /// Seconds.
    double time = 0;
};

} // namespace kestrin
