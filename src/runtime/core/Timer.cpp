#include "runtime/core/Timer.hpp"

namespace kestrin {

void Timer::start() {
    if (!isRunning())
        scheduleAfter(EventLoop::current().now());
}

void Timer::stop() {
    if (auto* loop = EventLoop::find(); loop && alarm_)
        loop->cancelAlarm(*alarm_);
    alarm_.reset();
}

void Timer::scheduleAfter(double time) {
    auto& loop = EventLoop::current();
    const double dueTime = (time + interval_ > loop.now() ? time : loop.now()) + interval_;
    alarm_ = loop.setAlarm(dueTime, [this, dueTime] {
        // First, since a handler may stop or destroy this timer.
        scheduleAfter(dueTime);
        ticked.emit();
    });
}

} // namespace kestrin
