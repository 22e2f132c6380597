/*
 * Starts the game with a store folder of its own, runs commands in it and collects the processor
 * time of single frames. reportTo turns the collected times into multiples of the bare paint cost,
 * so at least one frame must have been timed before it is called.
 */
#include "TimedGame.hpp"

#include "Floor.hpp"
#include "game/MapRoom.hpp"
#include "runtime/io/Installation.hpp"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace kestrin {

namespace {

// Turns a failed result into an exception, so a broken script ends the benchmark instead of timing
// the wrong thing.
void require(const Result<>& result) {
    if (!result)
        throw std::runtime_error(result.reason());
}

} // namespace

TimedGame::TimedGame()
    : storeFolder_(std::filesystem::temp_directory_path() / ("kestrin-bench-" + std::to_string(getpid()))) {
    const RuntimeOptions options{.contentRoot = sharedDataFolder("kestrin"), .storeFolder = storeFolder_};
    driver_.emplace(LaunchOptions{options, {screenWidth, screenHeight}}, output_);
    require(driver_->start());
}

TimedGame::~TimedGame() {
    // The driver goes first, while its store folder still exists.
    driver_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(storeFolder_, ignored);
}

MapRoom& TimedGame::room() {
    // Needs a node named map. A node of another type makes the cast throw.
    return dynamic_cast<MapRoom&>(*driver_->findNode("map"));
}

void TimedGame::run(const std::string& script) {
    require(driver_->run(script));
}

void TimedGame::timeFrame(const std::function<void()>& step) {
    const double start = threadMilliseconds();
    step();
    driver_->screenshot();
    frameTimes_.push_back(threadMilliseconds() - start);
}

void TimedGame::timeFrames(double seconds) {
    // Part frames round up: 1.5 frames become 2.
    for (int frame = 0; frame < seconds * Driver::framesPerSecond; ++frame)
        timeFrame([this] { driver_->runFrames(); });
}

void TimedGame::reportTo(benchmark::State& state) {
    const double floor = measureFloorMilliseconds();
    std::ranges::sort(frameTimes_);
    const auto percentile = [&](std::size_t rank) {
        // For 600 frames, ranks 50, 99 and 100 pick indexes 299, 593 and 599.
        return frameTimes_[(frameTimes_.size() - 1) * rank / 100] / floor;
    };
    state.counters["floor_ms"] = floor;
    state.counters["median"] = percentile(50);
    state.counters["p99"] = percentile(99);
    state.counters["worst"] = percentile(100);
}

} // namespace kestrin
