#pragma once

#include <memory>
#include <utility>

namespace kestrin {

class Trackable;

/// Knows whether a Trackable still exists, without keeping it alive.
using Tracker = std::weak_ptr<const Trackable>;

/// Base of anything that subscribes to signals or waits for a result: both end by themselves when it goes.
/// Unlike a weak_ptr, this works in constructors, and for members and locals.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    Tracker tracker() const {
        if (!token_)
            token_ = {this, [](const Trackable*) {}};
        return token_;
    }

    /// Keeps this object alive during a call into it, where its ownership is shared.
    virtual std::shared_ptr<const void> retain() const { return nullptr; }

    /// Wraps a callback so that it is dropped once this object has gone.
    template <class Function>
    auto whileAlive(Function function) const {
        return [tracker = tracker(), function = std::move(function)](auto&&... arguments) mutable {
            // A lock that lasted for the call would keep every tracker from noticing that the call destroys the object.
            if (const Trackable* owner = tracker.lock().get()) {
                const auto held = owner->retain();
                function(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    mutable std::shared_ptr<const Trackable> token_;
};

} // namespace kestrin
