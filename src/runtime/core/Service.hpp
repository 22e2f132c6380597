#pragma once

#include <stdexcept>

namespace kestrin {

/// Base of the runtime's one-of-a-kind objects. The most recently made instance is reachable from anywhere while it
/// lives, so the game has its Runtime make them all and a test makes just the ones it needs.
template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Derived& current() {
        if (!current_)
            throw std::logic_error("a runtime service was used before it was started");
        return *find();
    }

    /// Null when there is none, which destructors must allow for.
    static Derived* find() { return static_cast<Derived*>(current_); }

protected:
    Service() : previous_(current_) { current_ = this; }
    ~Service() { current_ = previous_; }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

} // namespace kestrin
