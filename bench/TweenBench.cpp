/*
 * Measures how the cost of one engine tick depends on the number of delayed calls that are merely
 * waiting. Each benchmark fills an engine with 1,000 or 100,000 such calls and then advances it a
 * frame at a time.
 */
#include "runtime/core/Random.hpp"
#include "runtime/tween/TweenEngine.hpp"

#include <benchmark/benchmark.h>

namespace kestrin {
namespace {

constexpr double frame = 1.0 / 60;

/// An engine in which each of many cells owns one call that will not fall due during the benchmark.
struct WaitingCalls {
    explicit WaitingCalls(std::int64_t count) : cells(static_cast<std::size_t>(count)) {
        // The address of each cell serves as the owner, so the vector must not be resized
        // afterwards.
        for (const char& cell : cells)
            engine.delayedCall(
                farAhead(), [] {}, &cell);
    }

    double farAhead() { return 1e9 * (1 + random.next()); }

    Random random{1};
    std::vector<char> cells;
    // Declared last and so destroyed first, while the cells that own its calls still exist.
    TweenEngine engine;
};

void fewAndMany(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(100'000);
}

void tickWithWaitingCalls(benchmark::State& state) {
    WaitingCalls waiting(state.range());
    for (auto _ : state)
        waiting.engine.advance(frame);
}
BENCHMARK(tickWithWaitingCalls)->Apply(fewAndMany);

void tickThatRunsTenCalls(benchmark::State& state) {
    WaitingCalls waiting(state.range());
    for (auto _ : state) {
        for (std::size_t index = 0; index < 10; ++index)
            waiting.engine.delayedCall(
                frame * waiting.random.next(), [] {}, &waiting.cells[index]);
        waiting.engine.advance(frame);
    }
}
BENCHMARK(tickThatRunsTenCalls)->Apply(fewAndMany);

void pauseAndResumeWithWaitingCalls(benchmark::State& state) {
    WaitingCalls waiting(state.range());
    for (auto _ : state) {
        waiting.engine.pauseAll();
        // Added during the pause and due within the single frame advanced after resuming.
        waiting.engine.delayedCall(frame / 2, [] {});
        waiting.engine.resumeAll();
        waiting.engine.advance(frame);
    }
}
BENCHMARK(pauseAndResumeWithWaitingCalls)->Apply(fewAndMany);

} // namespace
} // namespace kestrin
