/*
 * Keeps delayed calls in reusable slots, and their due times as entries in two timetables, running
 * and paused. Killing a call only frees its slot; the entry stays behind and is skipped later,
 * because its serial no longer matches. Slots of one owner form a list with the newest first, so
 * they can be killed without a search through all.
 */
#include "runtime/tween/CallQueue.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/tween/Track.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrin {

void CallQueue::schedule(double seconds, Call call, const void* owner, std::shared_ptr<const void> held) {
    const Index index = takeFreeSlot();
    Slot& slot = slots_[index];
    slot = {.call = std::move(call), .held = std::move(held), .owner = owner, .serial = ++serial_};
    if (owner) {
        Index& newest = newestByOwner_.try_emplace(owner, none).first->second;
        // The new slot becomes the head of its owner's list and the former head follows it.
        slot.next = std::exchange(newest, index);
        if (slot.next != none)
            slots_[slot.next].previous = index;
    }

    if (seconds > timeTolerance)
        running_.push({running_.now + seconds, slot.serial, index});
    else
        running_.nextTick.push_back({0, slot.serial, index});
}

void CallQueue::killCallsOf(const void* owner) {
    // Looked up afresh each time: the destructor of what a call held may kill calls too.
    for (auto found = newestByOwner_.find(owner); found != newestByOwner_.end(); found = newestByOwner_.find(owner))
        release(found->second);
}

void CallQueue::killAll() {
    // The old slots live on in a local until the queue is empty, so a destructor that calls back
    // in finds it in order.
    const auto killed = std::exchange(slots_, {});
    freeSlots_.clear();
    newestByOwner_.clear();
    running_ = {};
    paused_ = {};
}

void CallQueue::advance(double seconds) {
    // Calls scheduled without delay during this tick land in the fresh nextTick and wait for the
    // next advance.
    for (const Entry& entry : std::exchange(running_.nextTick, {}))
        running_.push({running_.now, entry.serial, entry.slot});

    // The clock stands at each call's due time while it runs. A call may swap the timetable by pausing or resuming,
    // so what is counted is the time left, not the time to reach.
    while (!running_.heap.empty() && running_.heap.front().due - running_.now <= seconds + timeTolerance) {
        const Entry entry = running_.pop();
        if (isStale(entry))
            continue;
        // For 5 seconds with calls due in 2 and 3, the clock stops at 2 with 3 left, then at 3
        // with 2 left, which are added at the end.
        seconds -= entry.due - running_.now;
        running_.now = entry.due;
        // Freed before it runs, so the call may reuse the slot or kill its owner's calls; the
        // local copy keeps the function and what it holds alive meanwhile.
        const Slot slot = release(entry.slot);
        runEvent(slot.call);
    }
    running_.now += seconds;
}

double CallQueue::secondsUntilNextCall() const {
    // Entries of killed calls may linger, so they must not count once no live call is left.
    if (size() > 0 && !running_.nextTick.empty())
        return 0;
    if (size() == 0 || running_.heap.empty())
        return std::numeric_limits<double>::infinity();
    return std::max(running_.heap.front().due - running_.now, 0.0);
}

CallQueue::Index CallQueue::takeFreeSlot() {
    if (freeSlots_.empty()) {
        slots_.emplace_back();
        return static_cast<Index>(slots_.size() - 1);
    }
    const Index index = freeSlots_.back();
    freeSlots_.pop_back();
    return index;
}

CallQueue::Slot CallQueue::release(Index index) {
    // The empty slot has serial 0, which no entry carries, as serials start at 1.
    Slot slot = std::exchange(slots_[index], {});
    freeSlots_.push_back(index);
    if (slot.next != none)
        slots_[slot.next].previous = slot.previous;
    if (slot.previous != none)
        slots_[slot.previous].next = slot.next;
    else if (slot.next != none)
        newestByOwner_[slot.owner] = slot.next;
    else
        newestByOwner_.erase(slot.owner);
    return slot;
}

void CallQueue::Timetable::push(const Entry& entry) {
    heap.push_back(entry);
    // The standard heap keeps its greatest element in front; comparing by isLater makes that the
    // earliest, and among equals the oldest.
    std::ranges::push_heap(heap, Entry::isLater);
}

CallQueue::Entry CallQueue::Timetable::pop() {
    std::ranges::pop_heap(heap, Entry::isLater);
    const Entry entry = heap.back();
    heap.pop_back();
    return entry;
}

void CallQueue::Timetable::absorb(Timetable& other) {
    // Swapping clocks and entries together leaves only the smaller heap to be moved over.
    if (other.heap.size() > heap.size())
        std::swap(*this, other);
    for (const Entry& entry : other.heap)
        push({entry.due - other.now + now, entry.serial, entry.slot});
    nextTick.insert(nextTick.end(), other.nextTick.begin(), other.nextTick.end());
    other = {};
}

} // namespace kestrin
