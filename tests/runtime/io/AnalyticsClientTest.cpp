/*
 * Checks the analytics client against a local server that records the targets requested of it:
 * what is sent, in which order, and what becomes of waiting reports when the client is destroyed.
 */
#include "runtime/io/AnalyticsClient.hpp"

#include "support/runtime/LoopbackServer.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

TEST(AnalyticsClient, SendsReportsInOrderAndOnlyWithAnAccount) {
    LoopbackServer server;
    AnalyticsClient anonymous(server.url("collect"), "");
    anonymous.trackPageview("never");
    AnalyticsClient client(server.url("collect?v=1"), "A 1");
    client.trackPageview("Game/map&1");
    client.trackEvent("Days", "0001");
    client.trackEvent("Score", "SUCCESS", "1_3", 87);
    // The whole list has to match, so a report from the first client would show. Parameters join a
    // query that is already there, and an event without label or value leaves both out.
    EXPECT_THAT(
        server.waitForTargets(3),
        testing::ElementsAre("/collect?v=1&account=A%201&type=pageview&page=Game%2Fmap%261",
                             "/collect?v=1&account=A%201&type=event&category=Days&action=0001",
                             "/collect?v=1&account=A%201&type=event&category=Score&action=SUCCESS&label=1_3&value=87"));
}

TEST(AnalyticsClient, AbandonsItsReportsToASilentServerWhenItGoes) {
    LoopbackServer server;
    server.stall("collect");
    {
        AnalyticsClient client(server.url("collect"), "A");
        for (int count = 0; count < 1000; ++count)
            client.trackPageview("page");
        // One report must be under way before the client goes; the other 999 are then dropped
        // unsent.
        server.waitForTargets(1);
    }
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
} // namespace kestrin
