#pragma once

#include <functional>

namespace kestrin {

class Driver;

/// Paints the window after every frame, as the game does, and every so often compares it with a repaint of the whole
/// stage from scratch, which shares no cache with the renderer. A pixel that differs is one that the damage of some
/// change left out.
class RepaintCheck {
public:
    explicit RepaintCheck(Driver& game);
    ~RepaintCheck();
    RepaintCheck(const RepaintCheck&) = delete;
    RepaintCheck& operator=(const RepaintCheck&) = delete;

    /// Paints and compares at once. Throws a ScriptError that gives the frame and the box in which the two differ.
    void compare();

private:
    void afterFrame();

    Driver& game_;
    std::function<void()> formerAfterFrame_;
    int framesSinceCompared_ = 0;
};

} // namespace kestrin
