#pragma once

#include "runtime/core/Geometry.hpp"

#include <vector>

namespace kestrin {

class Container;
class DisplayObject;

/// Finds what lies at one point of the stage. Hidden and masked-off content is not found; transparent content is.
class HitTest {
public:
    explicit HitTest(Point stagePoint) : point_(stagePoint) {}

    /// Whether the object, visible or not, or one of its shown descendants covers the point.
    bool hits(const DisplayObject& object) const;
    /// The descendants whose own content covers the point, the topmost last.
    std::vector<DisplayObject*> objectsIn(const Container& root) const;
    /// The topmost object that takes pointer events at the point, or null.
    DisplayObject* targetIn(DisplayObject& root) const;

private:
    /// A mask counts with its whole shape, whatever masks that in turn.
    enum class Masks { Apply, Ignore };

    /// The point in the object's own space; nothing where the object is cut off.
    std::optional<Point> enter(const DisplayObject& object, Point inParent, Masks masks = Masks::Apply) const;
    Point inParentOf(const DisplayObject& object) const;
    bool covers(const DisplayObject& object, Point inParent, Masks masks = Masks::Apply) const;
    void collect(const Container& container, Point local, std::vector<DisplayObject*>& found) const;
    DisplayObject* target(DisplayObject& object, Point inParent) const;

    Point point_;
};

} // namespace kestrin
