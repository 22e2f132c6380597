#pragma once

#include "runtime/core/Geometry.hpp"

#include <memory>

namespace kestrin {

class DisplayObject;

/// An object that follows the pointer. It is not kept alive for that.
class Drag {
public:
    Drag(DisplayObject& object, Point pointer, std::optional<Rect> limits, bool lockCentre);

    void follow(Point pointer) const;
    /// The topmost object under the pointer that is no part of the dragged one; may be null.
    DisplayObject* objectBelow() const;

private:
    std::weak_ptr<DisplayObject> object_;
    std::optional<Rect> limits_;
    /// Where the pointer took hold and where the object was then, both in the parent's space.
    Point grip_;
    Point origin_;
};

} // namespace kestrin
