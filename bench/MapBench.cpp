#include "game/map/MapFile.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/Installation.hpp"

#include <benchmark/benchmark.h>

namespace kestrin {
namespace {

/// The largest shipped map, read as the map room reads it, cell member by cell member.
void mapFileDecoding(benchmark::State& state) {
    const auto file = readFile(sharedDataFolder("kestrin") + "/content/map-2_14.map");
    if (!file) {
        state.SkipWithError(file.reason().c_str());
        return;
    }
    for (auto _ : state) {
        const auto map = decodeMap(*file);
        if (!map)
            state.SkipWithError(map.reason().c_str());
        benchmark::DoNotOptimize(map);
    }
}

} // namespace

BENCHMARK(mapFileDecoding)->Unit(benchmark::kMillisecond);

} // namespace kestrin
