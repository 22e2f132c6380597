/*
 * Passes the stage's keyboard focus on to `Focus` and its dragging to a `Drag` that exists only
 * while a drag runs.
 */
#include "runtime/display/Stage.hpp"

namespace kestrin {

void Stage::movePointer(Point position) {
    pointer = position;
    if (drag_)
        drag_->follow(pointer);
}

DisplayObject* Stage::focus() const {
    return focus_.holder();
}

void Stage::setFocus(DisplayObject* object, bool byTabKey) {
    focus_.moveTo(object, byTabKey);
}

void Stage::startDrag(DisplayObject& object, std::optional<Rect> limits, bool lockCentre) {
    // Replaces a drag that is still running, and follows at once instead of at the next pointer
    // movement.
    drag_.emplace(object, pointer, limits, lockCentre).follow(pointer);
}

void Stage::stopDrag() {
    // Must come before the reset, since `dropTarget` asks the running drag.
    dropTarget_ = share(dropTarget());
    drag_.reset();
}

DisplayObject* Stage::dropTarget() const {
    return drag_ ? drag_->objectBelow() : dropTarget_.lock().get();
}

} // namespace kestrin
