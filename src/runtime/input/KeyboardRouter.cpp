/*
 * Sends keys up the route from the focused object, while text and compositions go to that object
 * alone. Without a visible focus the stage stands in, so its listeners still hear keys.
 */
#include "runtime/input/KeyboardRouter.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/input/Focusable.hpp"
#include "runtime/input/Routing.hpp"
#include "runtime/input/TabOrder.hpp"

namespace kestrin {

void KeyboardRouter::handle(const raw::Keystroke& stroke) {
    // The way out of full screen is not the program's to take away.
    if (stroke.isDown && stroke.key == Key::Escape && stage_.isFullScreen) {
        // This press reaches no keyDown listener, but its release is still delivered as keyUp.
        stage_.isFullScreen = false;
        return;
    }

    KeyEvent event;
    event.key = stroke.key;
    event.modifiers = stroke.modifiers;
    deliverAlong(routeFrom(&target()), event, stroke.isDown ? &DisplayObject::keyDown : &DisplayObject::keyUp);

    // Comes after delivery, so it starts from whatever focus the listeners left. Stopping the
    // event does not prevent it, as deliverAlong() works on a copy.
    if (stroke.isDown && stroke.key == Key::Tab && !stroke.modifiers.ctrl && !stroke.modifiers.alt) {
        if (DisplayObject* stop = nextTabStop(stage_, stage_.focus(), stroke.modifiers.shift))
            stage_.setFocus(stop, true);
    }
}

void KeyboardRouter::handle(const raw::Text& typed) {
    // The shared pointer keeps the field alive even if its handler removes it from the tree.
    if (const auto field = std::dynamic_pointer_cast<Focusable>(share(&target())))
        field->onTextInput(typed.text);
}

void KeyboardRouter::handle(const raw::Composition& composition) {
    if (const auto field = std::dynamic_pointer_cast<Focusable>(share(&target())))
        field->onComposition(composition.text, composition.caret);
}

std::optional<Rect> KeyboardRouter::caret() const {
    const DisplayObject& object = target();
    const auto* field = dynamic_cast<const Focusable*>(&object);
    const auto local = field ? field->caretRect() : std::nullopt;
    if (!local)
        return std::nullopt;
    // For a rotated field this is the upright box around the caret.
    return object.worldMatrix().bounds(*local);
}

DisplayObject& KeyboardRouter::target() const {
    DisplayObject* focus = stage_.focus();
    return focus && isShowing(*focus) ? *focus : stage_;
}

} // namespace kestrin
