/*
 * Paints a fixed scene with plain Cairo and reads the thread's processor clock around it, which
 * gives a cost that frame times can be divided by. The same scene serves a registered benchmark
 * and a function that returns the median paint in milliseconds.
 */
#include "Floor.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Cairo.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <deque>

namespace kestrin {

namespace {

class BareScreen {
public:
    BareScreen() {
        for (int index = 0; index < columns * rows; ++index) {
            layers_.emplace_back(tileSide, tileSide, false, 0x336622);
            layers_.emplace_back(tileSide, tileSide).fillRect({0, 0, tileSide, tileSide / 4}, 0xFFFF4400);
        }
    }

    void paint() {
        const CairoContext context = makeContext({screen_.editPixels().data(), screen_.rect()});
        for (int index = 0; index < std::ssize(layers_); ++index) {
            // Layers come in pairs, base then overlay, so layers 10 and 11 both belong to tile 5,
            // at x 1200, y 0.
            const int tile = index / 2;
            cairo_set_source_surface(context.get(), surfaceOf(layers_[index]).get(), tile % columns * tileSide,
                                     tile / columns * tileSide);
            cairo_paint(context.get());
        }
    }

private:
    static constexpr int tileSide = 240;
    static constexpr int columns = screenWidth / tileSide;
    // 1080 / 240 is 4, which leaves 120 pixels bare, so a fifth row runs past the bottom edge.
    static constexpr int rows = screenHeight / tileSide + 1;

    Bitmap screen_{screenWidth, screenHeight, false};
    // A deque does not relocate its elements as it grows at the end.
    std::deque<Bitmap> layers_;
};

void renderFloor(benchmark::State& state) {
    BareScreen screen;
    for (auto _ : state)
        screen.paint();
}

BENCHMARK(renderFloor)->Unit(benchmark::kMillisecond);

} // namespace

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // 2 s and 500,000 ns give 2000.5.
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double measureFloorMilliseconds() {
    BareScreen screen;
    std::vector<double> times(101);
    for (double& time : times) {
        const double start = threadMilliseconds();
        screen.paint();
        time = threadMilliseconds() - start;
    }
    std::ranges::sort(times);
    // Of 101 sorted times, index 50 has fifty on either side, so a few slow paints do not shift
    // the result.
    return times[times.size() / 2];
}

} // namespace kestrin
