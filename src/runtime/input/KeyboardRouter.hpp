#pragma once

#include "runtime/input/RawInput.hpp"

namespace kestrin {

class Focusable;
class Stage;

/// Takes keys and typed text to the object that has the focus, and moves the focus on Tab.
class KeyboardRouter {
public:
    explicit KeyboardRouter(Stage& stage) : stage_(stage) {}

    void handle(const raw::Keystroke& stroke);
    void handle(const raw::Text& typed);
    void handle(const raw::Composition& composition);

    /// The caret on the stage; nothing while the focus accepts no typing.
    std::optional<Rect> caret() const;

private:
    /// The focus, unless it is hidden; else the stage.
    DisplayObject& target() const;

    Stage& stage_;
};

} // namespace kestrin
