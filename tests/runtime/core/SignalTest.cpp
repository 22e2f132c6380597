#include "runtime/core/Signal.hpp"
#include "runtime/core/Object.hpp"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

struct Counter : Object {
    void add(int amount) { total += amount; }
    void addOne() { ++total; }
    int total = 0;
};

TEST(Signal, CallsAMethodOnceHoweverOftenItIsSubscribed) {
    Signal<int> signal;
    const auto counter = std::make_shared<Counter>();
    signal.connect(counter.get(), &Counter::add);
    signal.connect(counter.get(), &Counter::add);
    signal.connect(counter.get(), &Counter::addOne);
    signal.emit(10);
    EXPECT_EQ(counter->total, 11);

    signal.disconnect(counter.get(), &Counter::add);
    signal.emit(10);
    EXPECT_EQ(counter->total, 12);
}

TEST(Signal, DeliversToASnapshot) {
    Signal<> signal;
    Trackable first, removed;
    std::string calls;
    signal.connect(&first, [&] {
        calls += "first ";
        signal.disconnect(&first);
        signal.disconnect(&removed);
        signal.connect([&] { calls += "added "; });
    });
    signal.connect(&removed, [&] { calls += "removed "; });
    signal.emit();
    EXPECT_EQ(calls, "first ");
    signal.emit();
    EXPECT_EQ(calls, "first added ");
}

TEST(Signal, HoldsItsReceiverDuringACallAndNoLonger) {
    Signal<> signal;
    auto owner = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watched = owner;
    int calls = 0;
    signal.connect(owner.get(), [&] {
        ++calls;
        owner.reset();
        EXPECT_FALSE(watched.expired());
    });
    signal.emit();
    signal.emit();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(signal.empty());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace kestrin
