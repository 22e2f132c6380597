#include "runtime/core/Signal.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace kestrin::detail {

namespace {

using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

/// Gaps are closed once they outnumber the slots, and never for fewer than this.
constexpr std::size_t fewestGaps = 8;
/// Slots whose receivers have gone are looked for each time the list has doubled since the last look.
constexpr std::size_t firstSweep = 16;

struct Slot {
    const Trackable* receiver = nullptr;
    Tracker tracker;
    MethodKey method{};
    std::function<void(void*)> call;
    /// Where the slot stands in the order of subscription.
    std::size_t position = 0;
    // The other slots of the same receiver, in no particular order.
    Slot* previousOfReceiver = nullptr;
    Slot* nextOfReceiver = nullptr;

    bool hasIdentity() const { return method != MethodKey{}; }
    bool isOrphan() const { return receiver && tracker.expired(); }
};

struct Identity {
    const Trackable* receiver;
    MethodKey method;

    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    std::size_t operator()(const Identity& identity) const {
        std::size_t hash = std::hash<const void*>{}(identity.receiver);
        for (std::size_t offset = 0; offset < identity.method.size(); offset += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, identity.method.data() + offset, sizeof(word));
            hash ^= std::hash<std::uint64_t>{}(word) + 0x9e3779b97f4a7c15U + (hash << 6) + (hash >> 2);
        }
        return hash;
    }
};

/// Slots taken out of the list. Destroying a handler may run code that touches the list, so they go only once the
/// list is whole again.
using Dropped = std::vector<std::shared_ptr<Slot>>;

} // namespace

struct SlotList::State {
    /// In order of subscription; null where a slot has gone.
    std::vector<std::shared_ptr<Slot>> order;
    std::size_t connected = 0;
    /// Deliveries under way, which walk `order` by position: while there are any, nothing moves in it.
    int deliveries = 0;
    std::size_t nextSweep = firstSweep;
    std::unordered_map<Identity, Slot*, IdentityHash> byIdentity;
    std::unordered_map<const Trackable*, Slot*> firstOfReceiver;

    void append(std::shared_ptr<Slot> slot) {
        slot->position = order.size();
        if (slot->hasIdentity())
            byIdentity.emplace(Identity{slot->receiver, slot->method}, slot.get());
        Slot*& first = firstOfReceiver[slot->receiver];
        slot->nextOfReceiver = first;
        if (first)
            first->previousOfReceiver = slot.get();
        first = slot.get();
        order.push_back(std::move(slot));
        ++connected;
    }

    void drop(Slot& slot, Dropped& dropped) {
        if (slot.hasIdentity()) {
            const auto found = byIdentity.find(Identity{slot.receiver, slot.method});
            if (found != byIdentity.end() && found->second == &slot)
                byIdentity.erase(found);
        }
        if (slot.nextOfReceiver)
            slot.nextOfReceiver->previousOfReceiver = slot.previousOfReceiver;
        if (slot.previousOfReceiver)
            slot.previousOfReceiver->nextOfReceiver = slot.nextOfReceiver;
        else if (slot.nextOfReceiver)
            firstOfReceiver[slot.receiver] = slot.nextOfReceiver;
        else
            firstOfReceiver.erase(slot.receiver);
        slot.previousOfReceiver = slot.nextOfReceiver = nullptr;
        dropped.push_back(std::move(order[slot.position]));
        --connected;
    }

    template <class Predicate>
    void dropOfReceiver(const Trackable* receiver, Predicate predicate, Dropped& dropped) {
        const auto found = firstOfReceiver.find(receiver);
        for (Slot* slot = found == firstOfReceiver.end() ? nullptr : found->second; slot;) {
            Slot* next = slot->nextOfReceiver;
            if (predicate(*slot))
                drop(*slot, dropped);
            slot = next;
        }
    }

    /// Each closing moves every slot, but follows at least as many removals.
    void closeGaps() {
        const std::size_t gaps = order.size() - connected;
        if (deliveries > 0 || gaps < fewestGaps || gaps < connected)
            return;
        std::size_t kept = 0;
        for (auto& slot : order) {
            if (slot) {
                slot->position = kept;
                order[kept++] = std::move(slot);
            }
        }
        order.resize(kept);
    }

    /// Each sweep looks at every slot, but follows at least as many subscriptions.
    void sweepOrphans(Dropped& dropped) {
        if (order.size() < nextSweep)
            return;
        for (std::size_t position = 0; position < order.size(); ++position) {
            if (order[position] && order[position]->isOrphan())
                drop(*order[position], dropped);
        }
        closeGaps();
        nextSweep = std::max(firstSweep, 2 * order.size());
    }
};

SlotList::~SlotList() = default;

void SlotList::disconnect(const Trackable* receiver) {
    if (!state_)
        return;
    Dropped dropped;
    state_->dropOfReceiver(
        receiver, [](const Slot&) { return true; }, dropped);
    state_->closeGaps();
}

void SlotList::disconnectAll() {
    if (!state_)
        return;
    Dropped dropped;
    for (const auto& slot : state_->order) {
        if (slot)
            state_->drop(*slot, dropped);
    }
    state_->closeGaps();
}

bool SlotList::empty() const {
    return !state_ || std::ranges::all_of(state_->order, [](const auto& slot) { return !slot || slot->isOrphan(); });
}

void SlotList::add(const Trackable* receiver, const MethodKey& method, std::function<void(void*)> call) {
    if (!state_)
        state_ = std::make_shared<State>();
    State& state = *state_;
    Dropped dropped;
    if (method != MethodKey{}) {
        const auto found = state.byIdentity.find(Identity{receiver, method});
        if (found != state.byIdentity.end()) {
            // One that has gone may have left its address to the new receiver.
            if (!found->second->isOrphan())
                return;
            state.drop(*found->second, dropped);
        }
    }
    state.sweepOrphans(dropped);
    state.append(std::make_shared<Slot>(
        Slot{receiver, receiver ? receiver->tracker() : Tracker{}, method, std::move(call), 0, nullptr, nullptr}));
}

void SlotList::remove(const Trackable* receiver, const MethodKey& method) {
    if (!state_)
        return;
    Dropped dropped;
    if (method == MethodKey{}) {
        state_->dropOfReceiver(
            receiver, [](const Slot& slot) { return !slot.hasIdentity(); }, dropped);
    } else if (const auto found = state_->byIdentity.find(Identity{receiver, method});
               found != state_->byIdentity.end()) {
        state_->drop(*found->second, dropped);
    }
    state_->closeGaps();
}

void SlotList::deliver(void* arguments) const {
    if (!state_)
        return;
    const auto state = state_;
    // Slots added meanwhile stand after these, and wait for the next delivery.
    const std::size_t end = state->order.size();
    struct Delivery {
        explicit Delivery(State& state) : state(state) { ++state.deliveries; }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        ~Delivery() {
            --state.deliveries;
            state.closeGaps();
        }
        State& state;
    } delivery(*state);

    for (std::size_t position = 0; position < end; ++position) {
        // Also keeps the handler while it runs, should it disconnect itself.
        const auto slot = state->order[position];
        if (!slot)
            continue;
        if (slot->isOrphan()) {
            Dropped dropped;
            state->drop(*slot, dropped);
            continue;
        }
        const auto held = slot->receiver ? slot->receiver->retain() : nullptr;
        slot->call(arguments);
    }
}

} // namespace kestrin::detail
