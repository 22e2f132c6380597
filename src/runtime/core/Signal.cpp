#include "runtime/core/Signal.hpp"

#include <algorithm>

namespace kestrin::detail {

namespace {

template <class Slot>
bool isOrphan(const Slot& slot) {
    return slot.receiver && slot.tracker.expired();
}

template <class Slots, class Predicate>
void dropIf(Slots& slots, Predicate predicate) {
    // Destroying a handler may run code that touches this list, so the dropped ones outlive the erase.
    Slots dropped;
    for (const auto& slot : slots) {
        if (predicate(*slot)) {
            slot->connected = false;
            dropped.push_back(slot);
        }
    }
    if (!dropped.empty())
        std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
}

} // namespace

void SlotList::disconnect(const Trackable* receiver) {
    dropIf(slots_, [&](const Slot& slot) { return slot.receiver == receiver; });
}

void SlotList::disconnectAll() {
    dropIf(slots_, [](const Slot&) { return true; });
}

bool SlotList::empty() const {
    return std::ranges::all_of(slots_, [](const auto& slot) { return isOrphan(*slot); });
}

void SlotList::add(const Trackable* receiver, const MethodKey& method, std::function<void(void*)> call) {
    dropIf(slots_, isOrphan<Slot>);
    const auto isSame = [&](const auto& slot) { return slot->receiver == receiver && slot->method == method; };
    if (method != MethodKey{} && std::ranges::any_of(slots_, isSame))
        return;
    slots_.push_back(std::make_shared<Slot>(
        Slot{receiver, receiver ? receiver->tracker() : Tracker{}, method, true, std::move(call)}));
}

void SlotList::remove(const Trackable* receiver, const MethodKey& method) {
    dropIf(slots_, [&](const Slot& slot) { return slot.receiver == receiver && slot.method == method; });
}

void SlotList::deliver(void* arguments) const {
    const auto snapshot = slots_;
    for (const auto& slot : snapshot) {
        if (!slot->connected || isOrphan(*slot))
            continue;
        const auto held = slot->receiver ? slot->receiver->retain() : nullptr;
        slot->call(arguments);
    }
}

} // namespace kestrin::detail
