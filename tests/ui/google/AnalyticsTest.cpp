/*
 * Sends commands to the analytics reporter and compares the requests that arrive at a local
 * server, in order. The fixture points the configured endpoint at that server, so it must be set
 * before a reporter is built. Pages are reported with the server address in front, as in
 * "game.splash".
 */
#include "support/ostrel/LayoutTest.hpp"
#include "support/runtime/LoopbackServer.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public LayoutTest {
protected:
    AnalyticsTest() {
        ostrel::configParams["analytics_endpoint"] = server.url("collect");
        ostrel::server_address = "game.";
    }

    void buildReporter(const std::string& attributes) {
        build("<NUBO-stage><GOOGLE_ANALYTICS-GA " + attributes +
              "/><PAGES-pages EVENT-_addPageEvent='GA:AUTO'><NUBO-a/><NUBO-b/></PAGES-pages></NUBO-stage>");
    }

    LoopbackServer server;
};

TEST_F(AnalyticsTest, ReportsEveryCommandInOrderWithoutADelay) {
    buildReporter("PARAM-_googleAccount='A1'");
    // Six commands go to the reporter directly, yet GA:OTHER and the bare GA:AUTO send nothing. An
    // event's argument is split at its dashes into category, action, label and value. The page
    // change announces itself through GA:AUTO and arrives as "pages:1" with its colon escaped.
    send("GA:TRACK_PAGE:splash GA:AUTO GA:OTHER GA:TRACK_EVENT:Days-3 GA:TRACK_EVENT:Score-SUCCESS-1_3-87 pages:1");
    EXPECT_THAT(server.waitForTargets(4),
                ElementsAre("/collect?account=A1&type=pageview&page=game.splash",
                            "/collect?account=A1&type=event&category=Days&action=3",
                            "/collect?account=A1&type=event&category=Score&action=SUCCESS&label=1_3&value=87",
                            "/collect?account=A1&type=pageview&page=game.pages%3A1"));
}

TEST_F(AnalyticsTest, ReportsOnlyTheLastCommandWithinADelayAndNothingWithoutAnAccount) {
    buildReporter("");
    send("GA:TRACK_PAGE:anonymous");
    buildReporter("PARAM-_googleAccount='A1' PARAM-_delayBeforeSubmitting='2'");
    send("GA:TRACK_PAGE:first");
    wait(1.5);
    // The second command comes 1.5 seconds into the delay of 2 and replaces the first.
    send("GA:TRACK_PAGE:second");
    wait(2.5);
    EXPECT_THAT(server.waitForTargets(1), ElementsAre("/collect?account=A1&type=pageview&page=game.second"));
}

} // namespace
} // namespace kestrin
