/*
 * Checks the order of events and the pace of timers on a loop that the test itself moves on.
 */
#include "runtime/core/EventLoop.hpp"
#include "runtime/core/Timer.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace kestrin {
namespace {

TEST(EventLoop, RunsResultsInTheOrderInWhichTheyWereAskedFor) {
    EventLoop loop;
    std::string order;
    auto slow = loop.reserve();
    // Dropped at once, so an abandoned place must not block those behind it.
    loop.reserve();
    loop.post([] { throw std::runtime_error("this ends one event only"); });
    loop.post([&] { order += "quick"; });
    const std::jthread worker([&] { slow.complete([&] { order += "slow "; }); });
    loop.runUntilIdle();
    EXPECT_EQ(order, "slow quick");
}

TEST(Timer, KeepsItsPaceButDoesNotMakeUpForAStall) {
    EventLoop loop;
    Timer timer(50);
    int ticks = 0;
    timer.ticked.connect([&] { ++ticks; });
    timer.start();
    // The second start must not double the ticks.
    timer.start();
    // One second at 50 ms gives 20 ticks; the leap to 100 adds just one.
    for (int frame = 1; frame <= 60; ++frame)
        loop.advanceTo(frame / 60.0);
    EXPECT_EQ(ticks, 20);
    loop.advanceTo(100);
    timer.stop();
    loop.advanceTo(200);
    EXPECT_EQ(ticks, 21);
}

} // namespace
} // namespace kestrin
