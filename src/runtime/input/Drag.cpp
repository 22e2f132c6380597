/*
 * Keeps a dragged object at a fixed offset from the pointer. The offset is taken once, at the
 * start, and each follow() works from it afresh, so no rounding or clamping adds up.
 */
#include "runtime/input/Drag.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/input/Routing.hpp"

#include <algorithm>

namespace kestrin {

namespace {

Point inParentSpace(const DisplayObject& object, Point stagePoint) {
    return object.parent() ? object.parent()->globalToLocal(stagePoint) : stagePoint;
}

/// The ends may come in either order: limits with a negative size reach left or up from their corner.
double clampBetween(double value, double oneEnd, double otherEnd) {
    return std::min(std::max(value, std::min(oneEnd, otherEnd)), std::max(oneEnd, otherEnd));
}

} // namespace

Drag::Drag(DisplayObject& object, Point pointer, std::optional<Rect> limits, bool lockCentre)
    : object_(share(&object)), limits_(limits), grip_(inParentSpace(object, pointer)),
      origin_(lockCentre ? grip_ : object.position()) {}

void Drag::follow(Point pointer) const {
    const auto object = object_.lock();
    if (!object)
        return;
    // Taken at 110 with the object at 100, a pointer at 130 gives 100 + (130 - 110) = 120.
    Point position = origin_ + (inParentSpace(*object, pointer) - grip_);
    if (limits_) {
        position = {clampBetween(position.x, limits_->x, limits_->right()),
                    clampBetween(position.y, limits_->y, limits_->bottom())};
    }
    object->setPosition(position);
}

DisplayObject* Drag::objectBelow() const {
    const auto dragged = object_.lock();
    const Stage* stage = dragged ? dragged->stage() : nullptr;
    if (!stage)
        return nullptr;
    auto found = stage->objectsUnderPoint(stage->pointer);
    // The dragged object's descendants lie under the pointer as well, and go with it.
    std::erase_if(found, [&](DisplayObject* object) { return isOnRoute(routeFrom(object), dragged); });
    return found.empty() ? nullptr : found.back();
}

} // namespace kestrin
