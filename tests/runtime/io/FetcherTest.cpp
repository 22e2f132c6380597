/*
 * Checks how references become addresses below a root and how `Fetcher` reads them from a folder
 * or a server. Requests are started on the game's thread, and their results are delivered there
 * only while the event loop runs, so each test starts a request, runs the loop and then looks at
 * the outcome. The local server can be told to redirect, fail, hang up or stall.
 */
#include "runtime/io/Fetcher.hpp"

#include "runtime/core/EventLoop.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "support/runtime/TempDir.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Address, NeverLeadsAboveTheRoot) {
    // Each row holds a reference, its address below a folder and its address below a web root.
    // Steps up stop at the root, also when written as %2e and %2F, since escapes are decoded
    // before the path is walked. A query is kept for the web and dropped for a folder; a fragment
    // is dropped for both.
    const std::array<const char*, 3> cases[] = {
        {"content/a.xml", "/game/content/a.xml", "http://host/game/content/a.xml"},
        {"../../content/./x/../a?17#top", "/game/content/a", "http://host/game/content/a?17"},
        {"/etc/passwd", "/game/etc/passwd", "http://host/game/etc/passwd"},
        {"%2e%2e%2F%2E%2e/a", "/game/a", "http://host/game/a"},
        {"a b%20c%", "/game/a b c%", "http://host/game/a%20b%20c%25"},
        {"HTTPS://other/a b?c", "HTTPS://other/a%20b?c", "HTTPS://other/a%20b?c"},
    };
    // The root's own query is kept apart: it can be read from `query()` and does not turn up in
    // the resolved addresses.
    const auto web = Address::ofRoot("http://host/game?lang=FR");
    EXPECT_EQ(web.query(), "lang=FR");
    for (const auto& [reference, local, remote] : cases) {
        EXPECT_EQ(Address::ofRoot("/game").resolve(reference)->toText(), local);
        EXPECT_EQ(web.resolve(reference)->toText(), remote);
    }
    // Schemes other than web ones are refused, and so is an escaped zero byte, which would end a
    // file name early.
    for (const auto* refused : {"file:///etc/passwd", "ftp://host/a", "a%00b"})
        EXPECT_FALSE(web.resolve(refused)) << refused;
}

// Offers the same folder directly and through a server. `fetch` goes through `Fetcher::current()`,
// so a test makes its fetcher first, even where the variable seems to have no use.
struct FetcherTest : testing::Test {
    /// The content, or "failed: " and the reason.
    std::string fetch(std::string_view address) {
        std::string outcome = "no report";
        Fetcher::current().fetch(address, [&](const Result<std::string>& result) {
            outcome = result ? *result : "failed: " + result.reason();
        });
        // Nothing may be reported from within the call itself, not even a failure known at once;
        // the report waits for the loop.
        EXPECT_EQ(outcome, "no report");
        loop.runUntilIdle();
        return outcome;
    }

    TempDir folder;
    // Serves `folder`, which therefore has to be declared before it.
    LoopbackServer server{folder.path()};
    EventLoop loop;
};

TEST_F(FetcherTest, ReadsAFolderAndAServerAlike) {
    folder.write("content/a.txt", "small");
    folder.write("big", std::string(100, 'x'));
    for (const auto& [root, big] :
         {std::pair{folder.path(), folder.pathOf("big")}, {server.url(), server.url("big")}}) {
        // The limit is one byte below the 100 bytes of "big", which is thus the smallest file to
        // be refused. The failure names both the reference and the full address tried.
        Fetcher fetcher(root, {.maxBytes = 99});
        EXPECT_EQ(fetch("../content/a.txt?123"), "small");
        EXPECT_EQ(fetch("big"), "failed: big: too large (tried " + big + ")");
        for (const std::string bad : {"missing", "content/", "", "file:///etc/passwd"})
            EXPECT_THAT(fetch(bad), StartsWith("failed: " + bad + ": "));
    }
}

TEST_F(FetcherTest, ReportsAServerThatMisbehaves) {
    const auto secret = folder.write("secret", "secret");
    server.redirect("moved", "/secret");
    server.redirect("local", "file://" + secret);
    server.redirect("circle", "/circle");
    server.fail("broken", 503);
    // Promises 10 bytes and sends the 4 of "half", which must count as a failure and not as a
    // short file.
    server.replyWith("cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    server.stall("silent");
    {
        Fetcher fetcher(server.url());
        EXPECT_EQ(fetch("moved"), "secret");
        EXPECT_EQ(fetch("broken"), "failed: broken: HTTP status 503 (tried " + server.url("broken") + ")");
        for (const auto* bad : {"local", "circle", "cut", "http://127.0.0.1:1/"})
            EXPECT_THAT(fetch(bad), StartsWith("failed: ")) << bad;
    }
    // Made only after the block above has destroyed the other fetcher, as `fetch` uses the current
    // one. The short stall time keeps the test quick.
    Fetcher impatient(server.url(), {.stallTime = std::chrono::milliseconds(50)});
    EXPECT_THAT(fetch("silent"), HasSubstr("does not answer"));
}

// A request is repeated once when the connection broke, never after a proper status such as 404 or
// after silence. "again" loses one connection and succeeds at the second; "gone" loses both and is
// given up.
TEST_F(FetcherTest, AsksAServerOnceAndADroppedConnectionOnceMore) {
    folder.write("again", "content");
    server.hangUp("again");
    server.hangUp("gone", 2);
    server.replyWith("cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    server.fail("missing", 404);
    server.stall("silent");
    const struct {
        std::string path;
        /// Whoever plays a sound as it arrives has had the first bytes, and cannot take them again.
        bool isWatched;
        // Only the beginning of the outcome, as the rest of a failure varies.
        std::string outcome;
        std::size_t requests;
    } cases[] = {
        {"again", false, "content", 2},
        {"gone", false, "failed: gone: Server returned nothing", 2},
        {"cut", false, "failed: cut: ", 2},
        {"cut", true, "failed: cut: ", 1},
        {"missing", false, "failed: missing: HTTP status 404", 1},
        {"silent", false, "failed: silent: the server does not answer", 1},
    };
    Fetcher fetcher(server.url(), {.stallTime = std::chrono::milliseconds(200)});
    for (const auto& [path, isWatched, outcome, requests] : cases) {
        SCOPED_TRACE(path);
        // The server counts requests over the whole test, so each case looks at the difference.
        const std::size_t before = server.requests().size();
        testing::internal::CaptureStderr();
        std::string fetched;
        // The decoder hands the bytes on unchanged; this call is used because it also takes an
        // `Arrival`. An empty one means that nobody watches the bytes come in, so starting over is
        // allowed.
        fetcher.fetchDecoded<std::string>(
            path, [](std::string bytes) { return bytes; },
            [&](const Result<std::string>& result) { fetched = result ? *result : "failed: " + result.reason(); }, {},
            isWatched ? Fetcher::Arrival([](std::string_view) {}) : Fetcher::Arrival());
        loop.runUntilIdle();
        const std::string reported = testing::internal::GetCapturedStderr();

        EXPECT_THAT(fetched, StartsWith(outcome));
        EXPECT_EQ(server.requests().size() - before, requests);
        // A second request is always announced, in one line; otherwise nothing is reported.
        if (requests == 2)
            EXPECT_THAT(reported, testing::MatchesRegex(server.url(path) + ": .+; asking once more\n"));
        else
            EXPECT_EQ(reported, "");
    }
}

TEST_F(FetcherTest, DropsOutstandingRequestsWhenItGoes) {
    server.stall("silent");
    // The callback holds a copy, so a count of 1 afterwards proves that the callback itself was
    // destroyed with the fetcher, not merely left uncalled.
    auto captured = std::make_shared<int>();
    {
        // With an hour's patience the request cannot end by itself during the test; only the
        // fetcher's destruction can end it.
        Fetcher fetcher(server.url(), {.stallTime = std::chrono::hours(1)});
        fetcher.fetch("silent", [captured](const auto&) { FAIL(); });
        server.waitForTargets(1);
    }
    EXPECT_EQ(captured.use_count(), 1);
    loop.runUntilIdle();
}

TEST_F(FetcherTest, DecodesOffTheGameThreadAndSurvivesADecoderThatThrows) {
    folder.write("a", "12");
    folder.write("b", "twelve");
    Fetcher fetcher(folder.path());
    // The thread's id is taken here, where the lambda is made, and compared where it runs. For
    // "twelve" `std::stoi` throws, which has to arrive as a failed result, noted as -1, and not
    // escape from the other thread.
    const auto decode = [gameThread = std::this_thread::get_id()](const std::string& text) {
        EXPECT_NE(std::this_thread::get_id(), gameThread);
        return std::stoi(text);
    };
    std::vector<int> results;
    for (const auto* address : {"a", "b"})
        fetcher.fetchDecoded<int>(address, decode,
                                  [&](Result<int> result) { results.push_back(result ? *result : -1); });
    loop.runUntilIdle();
    EXPECT_THAT(results, ElementsAre(12, -1));
}

} // namespace
} // namespace kestrin
