/*
 * Finds what lies at a stage point by carrying that point down the display tree, from each
 * parent's space into the child's. The three public searches all pass through `enter`, which
 * converts the point and drops it where a scroll rectangle or a mask cuts the object off. They
 * differ in what they gather: a yes or no, a list, or one receiver of pointer events. The tree is
 * only read.
 */
#include "runtime/display/HitTest.hpp"

#include "runtime/display/Container.hpp"

#include <algorithm>

namespace kestrin {

// The loop only asks whether some ancestor cuts the point off; the object's own clipping is left
// to `covers`.
bool HitTest::hits(const DisplayObject& object) const {
    for (const DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (!enter(*ancestor, inParentOf(*ancestor)))
            return false;
    }
    return covers(object, inParentOf(object));
}

std::vector<DisplayObject*> HitTest::objectsIn(const Container& root) const {
    std::vector<DisplayObject*> found;
    if (const auto local = enter(root, inParentOf(root)))
        collect(root, *local, found);
    return found;
}

DisplayObject* HitTest::targetIn(DisplayObject& root) const {
    return target(root, inParentOf(root));
}

std::optional<Point> HitTest::enter(const DisplayObject& object, Point inParent, Masks masks) const {
    const auto inverse = object.matrixToParent().inverted();
    // A matrix without an inverse, such as one with a scale of 0, flattens the object, so no point
    // can be in it.
    if (!inverse)
        return std::nullopt;
    // With a scale of 2 and an offset of 10, x = 30 in the parent becomes (30 - 10) / 2 = 10 here.
    // The scroll rectangle is in this local space, so its test has to follow.
    const Point local = inverse->apply(inParent);
    if (object.scrollRect() && !object.scrollRect()->contains(local))
        return std::nullopt;
    const DisplayObject* mask = masks == Masks::Apply ? object.mask() : nullptr;
    // A mask may hang elsewhere in the tree, so its point is worked out afresh from the stage
    // point.
    if (mask && !covers(*mask, inParentOf(*mask), Masks::Ignore))
        return std::nullopt;
    return local;
}

Point HitTest::inParentOf(const DisplayObject& object) const {
    return object.parent() ? object.parent()->globalToLocal(point_) : point_;
}

bool HitTest::covers(const DisplayObject& object, Point inParent, Masks masks) const {
    const auto local = enter(object, inParent, masks);
    if (!local)
        return false;
    // `masks` is handed down, so inside a mask's shape the masks of its descendants are ignored
    // too.
    const auto isHit = [&](const auto& child) { return child->isShown() && covers(*child, *local, masks); };
    const Container* container = object.asContainer();
    return object.hitsContent(*local) || (container && std::ranges::any_of(container->children(), isHit));
}

void HitTest::collect(const Container& container, Point local, std::vector<DisplayObject*>& found) const {
    for (const auto& child : container.children()) {
        const auto inChild = child->isShown() ? enter(*child, local) : std::nullopt;
        // The child goes in ahead of its own descendants, which lie above it; this keeps the
        // topmost last.
        if (inChild && child->hitsContent(*inChild))
            found.push_back(child.get());
        if (inChild && child->asContainer())
            collect(*child->asContainer(), *inChild, found);
    }
}

DisplayObject* HitTest::target(DisplayObject& object, Point inParent) const {
    const Container* container = object.asContainer();
    // A leaf, or a container with `mouseChildren` off, answers as one object for everything inside
    // it.
    if (!container || !container->mouseChildren)
        return object.mouseEnabled && covers(object, inParent) ? &object : nullptr;
    const auto local = enter(object, inParent);
    if (!local)
        return nullptr;
    // Later children lie on top, so the search runs backwards and the first find wins.
    for (int index = container->numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = *container->childAt(index);
        if (!child.isShown())
            continue;
        if (DisplayObject* found = child.isInteractive() ? target(child, *local) : nullptr)
            return found;
        // A child that is not interactive still blocks the point on behalf of its container. If
        // the container is not `mouseEnabled` either, the search goes on to the siblings below.
        if (!child.isInteractive() && object.mouseEnabled && covers(child, *local))
            return &object;
    }
    return object.mouseEnabled && object.hitsContent(*local) ? &object : nullptr;
}

} // namespace kestrin
