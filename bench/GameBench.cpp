/*
 * Plays scripted scenes of the whole game and reports what their frames, memory or restarts cost.
 * Most scenes build a TimedGame, bring it to the wanted state with driver commands, take a
 * screenshot so that pending painting is done, and only then time frames. The results go into the
 * benchmark's counters, because the benchmark's own time for these scenes also covers starting the
 * game and the untimed waits. The map restart is the exception and relies on the benchmark's
 * clock.
 */
#include "Floor.hpp"
#include "TimedGame.hpp"

#include "game/MapDetails.hpp"
#include "game/MapRoom.hpp"
#include "runtime/io/ProcessMemory.hpp"
#include "units/Unit.hpp"

#include <random>

namespace kestrin {
namespace {

constexpr const char* largestLevel = "level 2 14";

double residentMegabytes() {
    return double(residentMemory()) / (1 << 20);
}

/// The largest map with a fire that is kept large, and units that cannot be lost to it.
class Inferno : public TimedGame {
public:
    Inferno() {
        run(largestLevel);
        // The details are held as const, hence the cast. The list has to be in place before the
        // restart below, after which the placed units are looped over.
        std::const_pointer_cast<MapDetails>(room().levelDetails)->_unitList =
            "Chopper:60:100 Chopper:60:160 Chopper:60:220 Hoser:60:280 Hoser:120:130 Helicopter:120:250";
        run("send map:RESTART\nwait 0.1");
        for (const Unit* unit : room().units->placed)
            run("drag " + unit->nameID + " 400 " + formatNumber(unit->y() / room().mapScale) + " 700 300 200 200");
        // Stokes once a second, as the fire changes while the game runs.
        for (int second = 0; second < 5; ++second) {
            stoke();
            run("wait 1");
        }
        // Paints what the setup changed, so that the first timed frame does not pay for it.
        driver().screenshot();
    }

    /// Lights or puts out cells until about 2,500 burn. Half of the tries are in view.
    void stoke() {
        TerrainGrid& terrain = room().terrain;
        const auto surplus = [this] { return room().getField("numTreesOnFire")->toNumber() - 2500; };
        // Stops once 2,400 to 2,600 cells burn. The limit on tries ends the loop even if the map
        // cannot reach that range.
        for (int attempt = 0; attempt < 50000 && std::abs(surplus()) > 100; ++attempt) {
            // Even tries draw from the first half of the columns and of the rows, odd ones from
            // the whole map.
            const double share = attempt % 2 == 0 ? 0.5 : 1;
            TerrainCell* cell = terrain.at(toInt(anyFraction() * terrain.columns() * share),
                                           toInt(anyFraction() * terrain.rows() * share));
            if (surplus() < 0)
                room().CatchTreeOnFire(cell, 1000);
            else
                room().killTree(*cell);
        }
    }

    double burningCells() { return driver().fieldOf("map", "numTreesOnFire").toNumber(); }

    void timeBurning(double seconds, benchmark::State& state) {
        double fewest = burningCells();
        // Short slices keep the fire near its target: ten seconds make about 200 rounds. Stoking
        // happens between the timed frames and is not part of their times.
        for (double time = 0; time < seconds; time += 0.05) {
            stoke();
            timeFrames(0.05);
            // The lowest count is reported, so the counter shows how far the fire sank at its
            // worst during the run.
            fewest = std::min(fewest, burningCells());
        }
        state.counters["burning"] = fewest;
        state.counters["MB"] = residentMegabytes();
        reportTo(state);
    }

private:
    /// Not the game's own generator, so that stoking leaves its course alone.
    double anyFraction() { return std::uniform_real_distribution()(places_); }

    // The fixed seed gives every new game the same sequence of places.
    std::mt19937 places_{7};
};

void gameBurning(benchmark::State& state) {
    for (auto _ : state)
        Inferno().timeBurning(10, state);
}

void gameBurningAtSpeedTen(benchmark::State& state) {
    for (auto _ : state) {
        Inferno game;
        game.run("send game:SPEED:10");
        game.timeBurning(3, state);
    }
}

void gameMapDragged(benchmark::State& state) {
    for (auto _ : state) {
        Inferno game;
        const Point grip{1700, 700};
        game.driver().press(grip);
        for (int frame = 0; frame < 600; ++frame) {
            // Swings smoothly between 0 and 1: frame 0 gives 0, frame 94 nearly 1, which puts the
            // pointer close to (200, 100). 600 frames make a little over three swings there and
            // back.
            const double way = (1 - std::cos(frame / 30.0)) / 2;
            game.timeFrame([&] { game.driver().move(grip - Point{1500, 600} * way); });
        }
        state.counters["moved"] = -game.room().x();
        game.reportTo(state);
    }
}

/// Only the frames in which something moves are timed.
void gamePagesAndCarousel(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game;
        game.run("wait 1");
        game.driver().screenshot();
        for (const char* command :
             {"pages:1", "worldPages:2", "menuMissions1:++", "menuMissions1:++", "menuMissions1:14", "worldPages:0",
              "worldPages:3", "menuMissions2:7", "pages:2", "pages:0"}) {
            // Each command starts a change of page or carousel. Half a second of it is timed, then
            // two untimed seconds and a screenshot let it finish, so that its remains do not
            // burden the next command.
            game.run(std::string("send ") + command);
            game.timeFrames(0.5);
            game.run("wait 2");
            game.driver().screenshot();
        }
        state.counters["MB"] = residentMegabytes();
        game.reportTo(state);
    }
}

void gameStillScreens(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game;
        double painted = 0;
        // Two screens are measured: the one the game starts on, and the largest level after a
        // click on the pause button. The counter is the sum of the frames presented over five
        // seconds of each.
        for (const std::string& screen :
             {std::string("wait 0"), largestLevel + std::string("\nwait 5\nclick pauseButton")}) {
            game.run(screen + "\nwait 2");
            game.driver().screenshot();
            const double before = game.driver().host().presentedFrames;
            game.timeFrames(5);
            painted += game.driver().host().presentedFrames - before;
        }
        state.counters["frames_painted"] = painted;
    }
}

/// By the wall clock, since the file is read and decoded on another thread.
void gameMapToFirstFrame(benchmark::State& state) {
    // Made outside the loop, so the start of the game and the first load of the level are not
    // timed.
    TimedGame game;
    game.run(largestLevel);
    for (auto _ : state) {
        game.run("send map:RESTART");
        game.driver().runFrames();
        game.driver().screenshot();
    }
}

void gameMemoryOverALongEvening(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game;
        double peak = 0;
        const auto show = [&](const std::string& script) {
            game.run(script + "\nwait 1");
            game.driver().screenshot();
            peak = std::max(peak, residentMegabytes());
        };
        // Every round does the same, so what the later ones end with is comparable to the first.
        for (int round = 1; round <= 5; ++round) {
            // Of 40 starts, 10 load the largest level, 10 load a small one, and the 20 between
            // them restart whichever is loaded.
            for (int start = 0; start < 40; ++start)
                show(start % 4 == 0 ? largestLevel : start % 4 == 2 ? "level 0 1" : "send map:RESTART");
            show("send pages:0");
            for (const char* language : {"FR", "DE", "ES", "RU", "CN", "JP", "IN", "FR", "DE", "EN"})
                show(std::string("send language:") + language);
            // Rounds two to five write the same counters, so the values of the fifth are the ones
            // that remain.
            const std::string when = round == 1 ? "first" : "last";
            state.counters[when + "_MB"] = residentMegabytes();
            state.counters[when + "_objects"] = double(Object::liveCount());
        }
        state.counters["peak_MB"] = peak;
    }
}

BENCHMARK(gameBurning)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(gameMapDragged)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(gameBurningAtSpeedTen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(gamePagesAndCarousel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(gameStillScreens)->Iterations(1)->Unit(benchmark::kSecond);
// Real time includes the wait for the other thread, and the processor time is that of the whole
// process.
BENCHMARK(gameMapToFirstFrame)->Iterations(10)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(gameMemoryOverALongEvening)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrin
