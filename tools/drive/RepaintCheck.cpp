#include "drive/RepaintCheck.hpp"

#include "drive/Arguments.hpp"
#include "drive/Driver.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"

namespace kestrin {

namespace {

/// A repaint from scratch costs many frames' painting. A pixel left out stays wrong until something covers it again,
/// which takes a moving unit half a second or so.
constexpr int framesPerComparison = 30;

} // namespace

RepaintCheck::RepaintCheck(Driver& game) : game_(game), formerAfterFrame_(game.afterFrame()) {
    game.afterFrame() = [this] {
        if (formerAfterFrame_)
            formerAfterFrame_();
        afterFrame();
    };
}

RepaintCheck::~RepaintCheck() {
    game_.afterFrame() = std::move(formerAfterFrame_);
}

void RepaintCheck::compare() {
    framesSinceCompared_ = 0;
    const Bitmap& window = game_.screenshot();
    Bitmap fresh(window.width(), window.height(), false, game_.stage().backgroundColor);
    fresh.draw(game_.stage());
    if (const PixelRect area = differingArea(window, fresh); !area.isEmpty()) {
        const int frame = roundToInt(game_.host().now() * Driver::framesPerSecond);
        throw ScriptError("at frame " + std::to_string(frame) + " the window differs from a repaint from scratch in " +
                          std::to_string(area.width) + 'x' + std::to_string(area.height) + " at " +
                          std::to_string(area.x) + ',' + std::to_string(area.y));
    }
}

void RepaintCheck::afterFrame() {
    if (++framesSinceCompared_ >= framesPerComparison)
        compare();
    else
        game_.screenshot();
}

} // namespace kestrin
