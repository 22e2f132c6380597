#pragma once

#include "runtime/display/InputEvents.hpp"

#include <optional>
#include <variant>

/// What a host reports, before it has been aimed at any display object. A finger counts as the pointer.
namespace kestrin::raw {

struct Pointer {
    enum class Action { Move, Press, Release };

    Action action = Action::Move;
    Point position;
    Modifiers modifiers;
    /// Seconds, from any beginning: the time between two events tells flicks and double clicks.
    double time = 0;
};

struct PointerLeft {};

struct Wheel {
    /// Positive away from the user.
    double lines = 0;
    Modifiers modifiers;
};

struct Keystroke {
    Key key = Key::Unknown;
    bool isDown = true;
    Modifiers modifiers;
    /// Another down of a key that is held.
    bool isRepeat = false;
};

struct Text {
    std::string text;
};

struct Composition {
    std::string text;
    int caret = 0;
};

/// A swipe that the host has recognised itself.
struct Swipe {
    int offsetX = 0;
};

struct Resize {
    int width = 0;
    int height = 0;
};

struct Activation {
    bool isActive = true;
};

/// The player has asked to close the window.
struct Close {};

using Input = std::variant<Pointer, PointerLeft, Wheel, Keystroke, Text, Composition, Swipe, Resize, Activation, Close>;

} // namespace kestrin::raw
