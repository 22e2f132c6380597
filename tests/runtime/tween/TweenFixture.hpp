/*
 * Gives tween tests an engine that moves only when told, in ticks of a sixtieth of a second, a
 * clip to move and a log of callbacks.
 */
#pragma once

#include "runtime/display/Clip.hpp"
#include "runtime/tween/TweenEngine.hpp"

#include <gtest/gtest.h>

namespace kestrin {

class TweenFixture : public testing::Test {
protected:
    void run(double seconds) {
        for (int frame = roundToInt(seconds * 60); frame > 0; --frame)
            engine.advance(1.0 / 60);
    }

    /// A callback that adds its letter to `log`.
    std::function<void()> note(char letter) {
        // The callback writes into the fixture and must not outlive it.
        return [this, letter] { log += letter; };
    }

    static constexpr double close = 1e-6;

    TweenEngine engine;
    std::shared_ptr<Clip> clip = std::make_shared<Clip>();
    std::string log;
};

} // namespace kestrin
