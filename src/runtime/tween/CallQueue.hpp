#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kestrin {

/// The delayed calls. A waiting call costs no time until it is due, and pausing or resuming them all costs only as much
/// as the smaller of the two groups, paused and running, that are joined.
class CallQueue {
public:
    using Call = std::function<void()>;

    /// `held` lives as long as the call waits.
    void schedule(double seconds, Call call, const void* owner, std::shared_ptr<const void> held);
    void killCallsOf(const void* owner);
    void killAll();
    void pauseAll() { paused_.absorb(running_); }
    void resumeAll() { running_.absorb(paused_); }

    /// Runs what falls due within that time, by due time and then by age.
    void advance(double seconds);
    /// Infinite when no running call waits.
    double secondsUntilNextCall() const;
    std::size_t size() const { return slots_.size() - freeSlots_.size(); }

private:
    using Index = std::uint32_t;
    static constexpr Index none = ~Index{0};

    /// The calls of one owner are linked through `previous` and `next`.
    struct Slot {
        Call call;
        std::shared_ptr<const void> held;
        const void* owner = nullptr;
        /// 0 while the slot is free.
        std::uint64_t serial = 0;
        Index previous = none;
        Index next = none;
    };

    /// Outlives a killed call, and is then known by its stale serial.
    struct Entry {
        double due;
        std::uint64_t serial;
        Index slot;

        static bool isLater(const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due > b.due : a.serial > b.serial;
        }
    };

    /// Calls that share a clock.
    struct Timetable {
        double now = 0;
        std::vector<Entry> heap;
        /// Kept apart, so that calls that make each other without delay cannot hold a tick for ever.
        std::vector<Entry> nextTick;

        void push(const Entry& entry);
        Entry pop();
        /// Takes all the other's calls, each with the wait that it has left.
        void absorb(Timetable& other);
    };

    Index takeFreeSlot();
    Slot release(Index index);
    bool isStale(const Entry& entry) const {
        return entry.slot >= slots_.size() || slots_[entry.slot].serial != entry.serial;
    }

    std::vector<Slot> slots_;
    std::vector<Index> freeSlots_;
    std::unordered_map<const void*, Index> newestByOwner_;
    Timetable running_;
    Timetable paused_;
    std::uint64_t serial_ = 0;
};

} // namespace kestrin
