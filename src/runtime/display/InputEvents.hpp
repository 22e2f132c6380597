#pragma once

#include "runtime/core/Geometry.hpp"

#include <string>

namespace kestrin {

class DisplayObject;

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

/// An event that visits its target and then, if it bubbles, each of the target's ancestors.
struct RoutedEvent {
    DisplayObject* target = nullptr;
    /// The object whose listeners are being called.
    DisplayObject* currentTarget = nullptr;
    Modifiers modifiers;
    bool isStopped = false;

    /// The current object's other listeners still hear the event; its ancestors do not.
    void stopPropagation() { isStopped = true; }
};

/// RollOver and RollOut reach each object that the pointer enters or leaves, and do not bubble. The others do.
enum class Mouse { Click, RollOver, RollOut, Down, Up, Move, DoubleClick, Wheel };

struct MouseEvent : RoutedEvent {
    Mouse kind = Mouse::Click;
    Point stagePosition;
    bool isButtonDown = false;
    /// Lines to scroll, positive away from the user.
    double wheelDelta = 0;
};

/// Letters and digits have the code of their upper-case ASCII character: `Key{'C'}`.
enum class Key {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
};

/// Starts at the object that has the focus, else at the stage, and bubbles.
struct KeyEvent : RoutedEvent {
    Key key = Key::Unknown;
};

/// Starts at the object under the pointer and bubbles. Swipes are horizontal.
struct SwipeEvent : RoutedEvent {
    /// -1 to the left, 1 to the right.
    int offsetX = 0;
};

} // namespace kestrin
