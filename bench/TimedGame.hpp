#pragma once

#include "drive/Driver.hpp"

#include <benchmark/benchmark.h>

#include <sstream>

namespace kestrin {

class MapRoom;

/// The shipped game on a full-HD headless stage, with a stopwatch on its frames.
class TimedGame {
public:
    TimedGame();
    ~TimedGame();

    Driver& driver() { return *driver_; }
    MapRoom& room();

    /// Runs driver commands, which must succeed.
    void run(const std::string& script);
    /// Times `step`, which runs one frame, together with the painting of that frame.
    void timeFrame(const std::function<void()>& step);
    /// Times the frames of the next seconds.
    void timeFrames(double seconds);
    /// Reports the frames timed so far, in floors.
    void reportTo(benchmark::State& state);

private:
    std::string storeFolder_;
    std::ostringstream output_;
    std::optional<Driver> driver_;
    std::vector<double> frameTimes_;
};

} // namespace kestrin
