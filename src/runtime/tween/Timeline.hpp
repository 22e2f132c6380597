#pragma once

#include "runtime/tween/Tween.hpp"

namespace kestrin {

/// Steps that play one after another: `tweens().timeline()->to(*ember, 1, {{"x", 40}}).to(*ember, 1, {{"alpha", 0}})`.
///
/// A step of no duration and no delay applies when it is appended. At the head of the timeline it also completes then;
/// further on it applies again at its turn, and completes then.
class Timeline : public Tween {
public:
    Timeline& to(Object& target, double seconds, Value::Map properties, TweenOptions options = {}) {
        append(&target, seconds, std::move(properties), std::move(options));
        return *this;
    }

    Timeline& set(Object& target, Value::Map properties) { return to(target, 0, std::move(properties)); }

    /// A step that animates nothing.
    Timeline& wait(double seconds, TweenOptions options = {}) {
        append(nullptr, seconds, {}, std::move(options));
        return *this;
    }
};

} // namespace kestrin
