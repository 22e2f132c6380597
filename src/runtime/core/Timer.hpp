#pragma once

#include "runtime/core/EventLoop.hpp"
#include "runtime/core/Signal.hpp"

namespace kestrin {

/// Ticks again and again in real time, whatever the tween engine's speed or pause. Missed ticks are not made up.
class Timer {
public:
    explicit Timer(double milliseconds) : interval_(milliseconds / 1000) {}
    ~Timer() { stop(); }

    /// Starting a running timer changes nothing.
    void start();
    void stop();
    bool isRunning() const { return alarm_.has_value(); }

    Signal<> ticked;

private:
    void scheduleAfter(double time);

    double interval_;
    std::optional<EventLoop::AlarmId> alarm_;
};

} // namespace kestrin
