/*
 * Runs load queues against a loopback server that serves a temporary folder. Tests append items,
 * connect handlers to the queue's signals, call load() and turn the event loop, which is what
 * brings results in. They check the order of events, the weighing of progress, the connection
 * limit and what becomes of a queue destroyed by its own handler.
 */
#include "runtime/io/LoadQueue.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "support/runtime/TempDir.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

// The server is built from the folder's path and the fetcher from the server's address, so these
// members must keep their order.
struct LoadQueueTest : testing::Test {
    TempDir folder;
    LoopbackServer server{folder.path()};
    EventLoop loop;
    Fetcher fetcher{server.url()};
};

TEST_F(LoadQueueTest, CompletesPastFailedItemsAndKeepsThemListed) {
    folder.write("a.png", encodePng(Bitmap(3, 2)));
    folder.write("noise.mp3", "not a sound");
    // With a limit of one connection, the items run one after another and the order of events is
    // fixed.
    LoadQueue queue("main", 1);
    queue.appendSound("Noise", "noise.mp3", 100);
    queue.appendPicture("missing.png");
    queue.appendPicture("a.png");
    std::vector<std::string> events;
    queue.failed.connect([&](const LoadItem& item) { events.push_back(item.name); });
    queue.completed.connect([&] { events.push_back(toText(queue.status())); });

    queue.load();
    EXPECT_EQ(queue.status(), LoadStatus::Loading);
    loop.runUntilIdle();

    EXPECT_THAT(events, ElementsAre("Noise", "missing.png", "completed"));
    EXPECT_EQ(queue.picture("a.png")->width(), 3);
    EXPECT_EQ(queue.sound("Noise"), nullptr);
    EXPECT_EQ(queue.find("missing.png")->error,
              "missing.png: HTTP status 404 (tried " + server.url("missing.png") + ")");
    // A named item is found by its address as well as by its name.
    EXPECT_EQ(queue.find("noise.mp3"), queue.find("Noise"));
}

TEST_F(LoadQueueTest, WeighsProgressByEstimatesOrByAuditedSizes) {
    folder.write("small", std::string(100, 'x'));
    folder.write("large", std::string(300, 'x'));
    for (const bool audit : {false, true}) {
        LoadQueue queue("main", 2, audit);
        queue.appendText("small");
        queue.appendText("large");
        std::vector<double> steps;
        queue.progressed.connect([&] { steps.push_back(queue.progress()); });
        queue.load();
        loop.runUntilIdle();
        // Audited, the first step is 100 of 400 bytes, so 0.25; by estimates both texts weigh the
        // same, so it is 0.5.
        EXPECT_THAT(steps, ElementsAre(audit ? 0.25 : 0.5, 1));
    }
}

TEST_F(LoadQueueTest, AServerThatDoesNotAnswerTheAuditIsNotAskedAgain) {
    folder.write("small", "x");
    server.stall("silent");
    const Fetcher impatient(server.url(), {.stallTime = std::chrono::milliseconds(100)});
    LoadQueue queue("main", 2, true);
    queue.appendText("silent");
    queue.appendText("small");
    std::vector<std::string> failures;
    queue.failed.connect([&](const LoadItem& item) { failures.push_back(item.error); });
    queue.load();
    loop.runUntilIdle();

    EXPECT_THAT(failures, ElementsAre(testing::StartsWith("silent: the server does not answer")));
    EXPECT_EQ(queue.status(), LoadStatus::Completed);
    EXPECT_EQ(queue.find("small")->text, "x");
    // A silent audit already fails the item, so no second request follows to load it.
    EXPECT_EQ(std::ranges::count(server.requests(), "/silent", &LoopbackServer::Request::target), 1);
}

TEST_F(LoadQueueTest, KeepsToItsConnectionLimit) {
    LoadQueue queue("main", 2);
    for (const auto* address : {"a", "b", "c"})
        queue.appendText(address);
    queue.load();
    // The loop has not turned yet, so these are the statuses that load() itself sets: two items
    // started, the third waiting.
    EXPECT_EQ(queue.find("b")->status, LoadStatus::Loading);
    EXPECT_EQ(queue.find("c")->status, LoadStatus::Ready);
}

TEST_F(LoadQueueTest, AnEmptyQueueCompletesLaterAndAHandlerMayDestroyAQueue) {
    auto queue = std::make_unique<LoadQueue>("own");
    int completions = 0;
    queue->completed.connect([&] { ++completions; });
    queue->load();
    // Completion comes from the loop, not from inside load(), even with nothing to fetch.
    EXPECT_EQ(completions, 0);
    loop.runUntilIdle();

    queue->appendText("missing");
    queue->appendText("missing too");
    // The queue dies while it is emitting. The other missing item must not reach it afterwards,
    // and no second completion may be counted.
    queue->failed.connect([&] { queue.reset(); });
    queue->load();
    loop.runUntilIdle();
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace kestrin
