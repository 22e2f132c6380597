#pragma once

#include "runtime/input/InputQueue.hpp"

#include <SDL.h>

namespace kestrin {

/// Turns SDL's events into the runtime's input. SDL reports the first finger as a mouse, and holds on to a mouse whose
/// button is down, so that a release outside the window arrives.
class SdlInput {
public:
    /// An event gives any number of inputs.
    void translate(const SDL_Event& event);

    bool hasWaiting() const { return !waiting_.isEmpty(); }
    std::optional<raw::Input> take() { return waiting_.take(); }

private:
    void addPointer(raw::Pointer::Action action, int x, int y, Uint32 milliseconds);
    void translateButton(const SDL_MouseButtonEvent& event);
    void translateWindow(const SDL_WindowEvent& event);

    InputQueue waiting_;
    /// As of the event in hand; SDL's own state may be several events ahead.
    Modifiers modifiers_;
};

} // namespace kestrin
