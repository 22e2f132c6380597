#pragma once

#include "runtime/core/Service.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kestrin {

/// Where results of background work and real-time alarms reach the game's one thread.
class EventLoop : public Service<EventLoop> {
    struct Inbox;

public:
    using Task = std::function<void()>;
    /// The time at which an alarm is due, and a serial number that orders alarms due together.
    using AlarmId = std::pair<double, std::uint64_t>;

    /// A place in the loop for the result of work done on another thread. Dropping it unused gives the place up.
    class Ticket {
    public:
        Ticket(std::shared_ptr<Inbox> inbox, std::uint64_t serial);
        Ticket(Ticket&&) noexcept = default;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

        /// Callable from any thread, once; does nothing after the loop has gone. The task is run and destroyed on the
        /// game's thread.
        void complete(Task task);

    private:
        std::shared_ptr<Inbox> inbox_;
        std::uint64_t serial_;
    };

    EventLoop();
    ~EventLoop();

    /// Runs the task later, on the game's thread. Callable from any thread.
    void post(Task task);
    Ticket reserve();

    /// Called, on the posting thread, whenever a task becomes ready: the way to interrupt a sleeping host.
    void setWakeUp(std::function<void()> wakeUp);

    /// Runs the tasks that are ready now.
    void runReady();
    /// Runs tasks strictly in the order in which they were posted or reserved, waiting for outstanding tickets, until
    /// none is left. The outcome then does not depend on how long any background work took.
    void runUntilIdle();

    /// Seconds of real time, as last set.
    double now() const { return now_; }
    void setTime(double seconds) { now_ = seconds; }
    /// Sets the time and runs the alarms that were due by then.
    void advanceTo(double seconds);

    AlarmId setAlarm(double dueTime, Task task);
    void cancelAlarm(AlarmId id);
    std::optional<double> nextAlarmTime() const;

private:
    std::shared_ptr<Inbox> inbox_;
    std::map<AlarmId, Task> alarms_;
    std::uint64_t alarmSerial_ = 0;
    double now_ = 0;
};

} // namespace kestrin
