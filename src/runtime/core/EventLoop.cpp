/*
 * Brings finished background work and timed alarms onto the thread that runs the loop. Tasks wait
 * in an inbox shared with the tickets and guarded by a mutex, ordered by serial number; alarms sit
 * in a map without a lock, so they belong to the loop's thread alone. A place is reserved empty,
 * then filled or erased by its ticket, and runReady or runUntilIdle takes it out and runs it with
 * the mutex released.
 */
#include "runtime/core/EventLoop.hpp"

#include "runtime/core/Report.hpp"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace kestrin {

struct EventLoop::Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    /// By serial number; an empty task is a place that is still waiting for its result.
    std::map<std::uint64_t, Task> places;
    std::uint64_t nextSerial = 0;
    std::function<void()> wakeUp;
};

EventLoop::Ticket::Ticket(std::shared_ptr<Inbox> inbox, std::uint64_t serial)
    : inbox_(std::move(inbox)), serial_(serial) {}

EventLoop::Ticket::~Ticket() {
    // Does nothing after an earlier complete or a move, since both leave `inbox_` null.
    complete({});
}

void EventLoop::Ticket::complete(Task task) {
    const auto inbox = std::move(inbox_);
    if (!inbox)
        return;
    const std::lock_guard lock(inbox->mutex);
    const auto place = inbox->places.find(serial_);
    if (place == inbox->places.end())
        return;
    // An empty task erases the place, and still notifies, because runUntilIdle may be waiting for
    // just this one.
    if (task)
        place->second = std::move(task);
    else
        inbox->places.erase(place);
    inbox->changed.notify_all();
    // Called with the mutex held, so a wake-up that posts or reserves would lock it twice.
    if (inbox->wakeUp)
        inbox->wakeUp();
}

EventLoop::EventLoop() : inbox_(std::make_shared<Inbox>()) {}

EventLoop::~EventLoop() {
    // What the tasks hold may cancel alarms or give up tickets as it goes, so they are destroyed outside both.
    const auto alarms = std::exchange(alarms_, {});
    std::map<std::uint64_t, Task> places;
    // Made after `places`, so it is released before the swapped-out tasks are destroyed.
    const std::lock_guard lock(inbox_->mutex);
    places.swap(inbox_->places);
    inbox_->wakeUp = nullptr;
}

void EventLoop::post(Task task) {
    reserve().complete(std::move(task));
}

EventLoop::Ticket EventLoop::reserve() {
    const std::lock_guard lock(inbox_->mutex);
    inbox_->places[inbox_->nextSerial];
    return {inbox_, inbox_->nextSerial++};
}

void EventLoop::setWakeUp(std::function<void()> wakeUp) {
    const std::lock_guard lock(inbox_->mutex);
    inbox_->wakeUp = std::move(wakeUp);
}

void EventLoop::runReady() {
    std::vector<Task> ready;
    {
        const std::lock_guard lock(inbox_->mutex);
        for (auto place = inbox_->places.begin(); place != inbox_->places.end();) {
            // Unfilled places are passed over: with 3 pending and 4 filled, 4 runs now and 3 in a
            // later call.
            if (place->second)
                ready.push_back(std::move(inbox_->places.extract(place++).mapped()));
            else
                ++place;
        }
    }
    for (const auto& task : ready)
        runEvent(task);
}

void EventLoop::runUntilIdle() {
    auto& places = inbox_->places;
    while (true) {
        std::unique_lock lock(inbox_->mutex);
        // Waits for the lowest serial even if later ones are ready. A ticket held by the waiting
        // thread itself would make this endless.
        inbox_->changed.wait(lock, [&] { return places.empty() || places.begin()->second; });
        if (places.empty())
            return;
        const auto place = places.extract(places.begin());
        lock.unlock();
        runEvent(place.mapped());
    }
}

void EventLoop::advanceTo(double seconds) {
    // Sums of frame lengths fall a hair short of round figures; without this an alarm would be a frame late.
    constexpr double tolerance = 1e-7;
    now_ = seconds;
    // Alarms set by the tasks below get this serial or a higher one and wait for the next call, so
    // one that keeps renewing itself cannot trap the loop.
    const std::uint64_t firstNewSerial = alarmSerial_;
    while (!alarms_.empty()) {
        const auto [dueTime, serial] = alarms_.begin()->first;
        if (dueTime > now_ + tolerance || serial >= firstNewSerial)
            return;
        runEvent(alarms_.extract(alarms_.begin()).mapped());
    }
}

EventLoop::AlarmId EventLoop::setAlarm(double dueTime, Task task) {
    // A past time becomes the present: at 5, an alarm for 3 is filed under 5. Cancelling therefore
    // needs the id returned here.
    const AlarmId id{dueTime >= now_ ? dueTime : now_, alarmSerial_++};
    alarms_.emplace(id, std::move(task));
    return id;
}

void EventLoop::cancelAlarm(AlarmId id) {
    alarms_.extract(id);
}

std::optional<double> EventLoop::nextAlarmTime() const {
    if (alarms_.empty())
        return std::nullopt;
    return alarms_.begin()->first.first;
}

} // namespace kestrin
