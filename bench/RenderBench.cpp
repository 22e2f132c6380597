/*
 * Measures the renderer alone, on display trees built in code instead of by the game. Most
 * benchmarks build a Level, whose constructor already renders once, and then let measureFrames
 * alternate between one change to the tree and one call of render. What differs between them is
 * the change: none, scattered cells, moving units, smoke or a shifted map. The last benchmark
 * builds its own two pages and blends between them.
 */
#include "Floor.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/Renderer.hpp"

#include <benchmark/benchmark.h>

namespace kestrin {
namespace {

constexpr int cellSide = 11;
// Sixteen by twelve tiles of 220 pixels make a map of 3520 by 2640, larger than the stage, so part
// of it lies outside.
constexpr int tileSide = 20 * cellSide;
constexpr int tilesAcross = 16;
constexpr int tilesDown = 12;

/// A display tree shaped like a level: tiles with overlays, a hose, units with shadows, and smoke.
struct Level {
    Level() {
        const auto tiles = map->addNew<Clip>();
        for (int index = 0; index < tilesAcross * tilesDown; ++index) {
            const auto tile = tiles->addNew<Clip>();
            // Index 17 is column 1, row 1, and lands at (220, 220).
            tile->setPosition(Point{double(index % tilesAcross), double(index / tilesAcross)} * tileSide);
            tile->addNew<Image>(std::make_shared<Bitmap>(tileSide, tileSide, false, 0x336622));
            // The bitmap is kept so that changeCells can paint into it without searching the tree.
            overlays.push_back(tile->addNew<Image>(std::make_shared<Bitmap>(tileSide, tileSide))->bitmap());
        }
        // The order matters: cells need the overlays, and drawHose and drawSmoke need their shapes
        // to exist.
        changeCells(4000);
        hose = map->addNew<Shape>();
        hose->setFilters({GlowFilter{0x00CCFF, 4.4, 4.4, 3, 1, 1, true}, DropShadowFilter{8.8, 8.8, 8.8}});
        drawHose(25);
        for (int count = 0; count < 8; ++count) {
            units.push_back(map->addNew<Shape>());
            units.back()->graphics().beginFill(0xEECC00);
            units.back()->graphics().drawCircle({}, 40);
            units.back()->setFilters({DropShadowFilter{8.8, 8.8, 15.4, 0.7}});
        }
        moveUnits();
        smoke = map->addNew<Shape>();
        drawSmoke();
        // The first paint covers the whole scene and would distort the frames that are measured
        // later.
        renderer.render();
    }

    Point anywhere() { return {random.next() * screenWidth, random.next() * screenHeight}; }

    void changeCells(int count) {
        for (; count > 0; --count) {
            const Point at = anywhere();
            const int x = toInt(at.x / cellSide) * cellSide;
            const int y = toInt(at.y / cellSide) * cellSide;
            // Pixel (495, 495) lies in tile column 2 and row 2, so it selects overlay 2 * 16 + 2 =
            // 34, at offset 55 within that tile. The colour is opaque with full red and random
            // lower bits.
            overlays[y / tileSide * tilesAcross + x / tileSide]->fillRect(
                {x % tileSide, y % tileSide, cellSide, cellSide}, 0xFFFF0000 | toInt(random.next() * 0xFFFF));
        }
    }

    void drawHose(int steps) {
        hose->graphics().clear();
        hose->graphics().lineStyle(7, 0xFFFFFF);
        // Each step goes 60 to the right and 30 down, with a sine wave on top, so 25 steps end at
        // x 1500.
        for (int step = 1; step <= steps; ++step)
            hose->graphics().lineTo({step * 60.0, step * 30 + 60 * std::sin(step)});
    }

    void moveUnits() {
        ++frame;
        // The units stand 200 apart and sink by one pixel a frame, from 100 to 899, then jump back
        // up.
        for (std::size_t index = 0; index < units.size(); ++index)
            units[index]->setPosition({200.0 * double(index + 1), 100.0 + frame % 800});
    }

    void drawSmoke() {
        smoke->graphics().clear();
        // Seeding anew on each call yields the same fifty puffs, so between frames they differ
        // only by the sideways shift.
        Random puffs(7);
        for (int count = 0; count < 50; ++count) {
            smoke->graphics().beginFill(0xAAAAAA, 0.3);
            smoke->graphics().drawCircle({puffs.next() * screenWidth + frame % 100, puffs.next() * screenHeight},
                                         puffs.next() * 60);
        }
    }

    Random random{1};
    int frame = 0;
    // The members are built in this order: the renderer takes a reference to the stage, and the
    // map is added to the stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(screenWidth, screenHeight);
    Renderer renderer{*stage};
    std::shared_ptr<Clip> map = stage->addNew<Clip>();
    std::vector<std::shared_ptr<Bitmap>> overlays;
    std::vector<std::shared_ptr<Shape>> units;
    std::shared_ptr<Shape> hose;
    std::shared_ptr<Shape> smoke;
};

/// Times a change together with its rendering, and reports the pixels painted per frame.
template <class Change>
void measureFrames(benchmark::State& state, Renderer& renderer, Change change) {
    double pixels = 0;
    int frame = 0;
    for (auto _ : state) {
        change(++frame);
        // render returns the areas it painted. Their sizes are summed over the run, and
        // kAvgIterations divides the sum by the number of frames.
        for (const PixelRect& area : renderer.render())
            pixels += area.width * area.height;
    }
    state.counters["pixels"] = {pixels, benchmark::Counter::kAvgIterations};
}

void renderUnchangedFrame(benchmark::State& state) {
    Level level;
    // With an empty change, what remains is the cost of a frame in which nothing differs from the
    // last.
    measureFrames(state, level.renderer, [](int) {});
}

void renderScatteredCells(benchmark::State& state) {
    Level level;
    measureFrames(state, level.renderer, [&](int) { level.changeCells(int(state.range())); });
}

void renderMovingUnits(benchmark::State& state) {
    Level level;
    measureFrames(state, level.renderer, [&](int frame) {
        level.moveUnits();
        // Alternates between 25 and 26 steps, so the hose has a different shape in every frame.
        level.drawHose(25 + frame % 2);
    });
}

void renderSmoke(benchmark::State& state) {
    Level level;
    measureFrames(state, level.renderer, [&](int frame) {
        // drawSmoke reads the level's frame but does not advance it, so the counter is handed over
        // here.
        level.frame = frame;
        level.drawSmoke();
    });
}

void renderDraggedMap(benchmark::State& state) {
    Level level;
    measureFrames(state, level.renderer, [&](int frame) {
        level.changeCells(50);
        // Moves by fractions of a pixel, up to (-326.7, -168.3), and returns to the origin every
        // hundred frames.
        level.map->setPosition(Point{-3.3, -1.7} * (frame % 100));
    });
}

void renderFadingAndSlidingPages(benchmark::State& state) {
    const auto stage = std::make_shared<Stage>(screenWidth, screenHeight);
    Renderer renderer(*stage);
    for (int count = 0; count < 2; ++count) {
        const auto page = stage->addNew<Clip>();
        // 1200 by 675 scaled by 1.6 fills the stage of 1920 by 1080.
        page->addNew<Image>(std::make_shared<Bitmap>(1200, 675, false, 0x224466))->setScale(1.6);
        for (int index = 0; index < 12; ++index) {
            const auto card = page->addNew<Shape>();
            card->graphics().beginFill(0xEEDDCC);
            card->graphics().drawRoundRect({0, 0, 360, 260}, 20, 20);
            // Four cards to a row: card 5 is column 1, row 1, at (550, 400).
            card->setPosition({120.0 + index % 4 * 430, 80.0 + index / 4 * 320});
            card->setFilters({DropShadowFilter{12, 12, 8}});
        }
    }
    measureFrames(state, renderer, [&](int frame) {
        // The half keeps progress between about 0.017 and 0.983, so both pages are partly
        // transparent in every frame. The second page slides from x 295 to 5 meanwhile.
        const double progress = (frame % 30 + 0.5) / 30;
        stage->childAt(0)->setAlpha(1 - progress);
        stage->childAt(1)->setAlpha(progress);
        stage->childAt(1)->setX(300 * (1 - progress));
    });
}

BENCHMARK(renderUnchangedFrame);
BENCHMARK(renderScatteredCells)->Arg(1)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(renderMovingUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(renderSmoke)->Unit(benchmark::kMillisecond);
BENCHMARK(renderDraggedMap)->Unit(benchmark::kMillisecond);
BENCHMARK(renderFadingAndSlidingPages)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrin
