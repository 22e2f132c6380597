#pragma once

#include "runtime/core/Geometry.hpp"

#include <optional>
#include <string_view>

namespace kestrin {

/// The second base of a display object that works with the keyboard focus, as a text field does.
///
/// Keys and the pointer reach it through its ordinary signals. To follow a selection dragged beyond its edge, it
/// listens to the stage's Move and Up.
class Focusable {
public:
    virtual ~Focusable() = default;

    /// Whether pressing the pointer on the object gives it the focus.
    virtual bool takesFocusOnPress() const = 0;
    /// Whether the Tab key stops here.
    virtual bool isTabStop() const = 0;
    /// Stops with an index come first, lowest first; the others follow in reading order.
    virtual std::optional<int> tabOrder() const { return std::nullopt; }

    virtual void onFocusIn(bool byTabKey) = 0;
    /// Also sent when the object leaves the stage.
    virtual void onFocusOut() = 0;

    /// Finished text, from the keyboard or an input method. It replaces any composition.
    virtual void onTextInput(std::string_view text) = 0;
    /// What an input method is still composing, with its caret counted in characters. Empty text ends it.
    virtual void onComposition(std::string_view text, int caret) = 0;
    /// The caret in the object's own space; nothing when the object accepts no typing.
    virtual std::optional<Rect> caretRect() const = 0;

    /// What the pointer shows over a point of the object's own space.
    virtual bool wantsIBeamAt(Point local) const = 0;
    virtual bool wantsHandAt(Point) const { return false; }
};

} // namespace kestrin
