/*
 * Keeps a list of shared children in step with each child's plain pointer to its parent, and tells
 * subtrees when they enter or leave the stage. Adding takes the child from its old parent first,
 * then inserts it, corrects the extents above and announces. Removing announces first and detaches
 * afterwards. Announcements run handlers that may change the tree, so the code walks over copies,
 * keeps objects alive with shared pointers and checks parents again after such calls.
 */
#include "runtime/display/Container.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// A copy, since the handlers that are called along the way may change the tree.
Container::Children snapshotOfChildren(const DisplayObject& object) {
    const Container* container = object.asContainer();
    return container ? container->children() : Container::Children{};
}

} // namespace

// Children may outlive the container through other shared pointers, so they must not keep a
// pointer to it, nor stay hidden by a frame that is gone. Nothing is announced here.
Container::~Container() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->isInFrame_ = true;
    }
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    // The largest int is clamped to the end of the list.
    addChildAt(std::move(child), std::numeric_limits<int>::max());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!canAdopt(child.get()))
        return;
    // A child that is already here only changes its place, without leaving the stage. The last
    // valid index is one less than for an insertion, since the count does not grow.
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::clamp(index, 0, numChildren() - 1));
        return;
    }
    // Handlers may let go of the last other reference to this container while the method still
    // uses it.
    const auto self = retain();
    child->removeFromParent();
    // A handler of that removal may have put either of us somewhere else.
    if (!canAdopt(child.get()))
        return;
    // A parent that a handler has just given it is left without an announcement; the call at the
    // end tells the child of any change.
    if (child->parent_)
        child->parent_->detach(*child);

    // Clamped only now, as handlers may have changed the number of children.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    // Until now it covered nothing here.
    child->invalidatePlacement(localBounds_ && child->isQuickToMeasure() ? std::optional<Rect>(Rect{}) : std::nullopt);
    // The flag covers a child that was last told it is on the stage and now lands off it, which
    // also has to be heard.
    if (child->isAnnouncedOnStage_ || stage())
        announceWhereabouts(*child);
}

void Container::removeChild(const DisplayObject* child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    const auto self = retain();
    // A second owner, since detach erases the entry in the list and that may be the last one.
    const auto leaving = children_[index];
    const bool wasOnStage = leaving->isAnnouncedOnStage_;
    // Announced first, so that the handlers can still reach the stage.
    if (wasOnStage)
        announceLeaving(*leaving);
    // A handler may already have removed the child or moved it to another parent; detaching it
    // then would look for an entry that is not here.
    if (leaving->parent_ == this)
        detach(*leaving);
    // Corrects what announceLeaving said for whatever is on a stage after all, such as a child
    // that a handler put back.
    if (wasOnStage)
        announceWhereabouts(*leaving);
}

void Container::removeAllChildren() {
    const auto self = retain();
    for (const auto& child : snapshotOfChildren(*this))
        removeChild(child.get());
}

void Container::removeChildren(const std::function<bool(const DisplayObject&)>& leaving) {
    const auto self = retain();
    // Those on the stage are told that they leave it, and their handlers may change the tree meanwhile.
    Children quiet;
    for (const auto& child : snapshotOfChildren(*this)) {
        if (child->parent_ != this || !leaving(*child))
            continue;
        if (child->isAnnouncedOnStage_)
            removeChild(child.get());
        else
            quiet.push_back(child);
    }
    // Each child is marked by clearing its parent, and the list is compacted once at the end. The
    // hook and the invalidation come first because the latter walks up through parent_.
    for (const auto& child : quiet) {
        onChildRemoved(*child);
        child->invalidatePlacement();
        child->parent_ = nullptr;
    }
    std::erase_if(children_, [this](const auto& child) { return child->parent_ != this; });
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    const int from = childIndex(child);
    // The index is the place after the move: moving A to 2 in A, B, C, D gives B, C, A, D.
    if (from < 0 || index < 0 || index >= numChildren() || index == from)
        return;
    auto moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(moved));
    // Order does not affect extents, so a repaint is enough.
    touch();
}

DisplayObject* Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

DisplayObject* Container::childByName(std::string_view childName) const {
    DisplayObject* ofOtherFrame = nullptr;
    for (const auto& child : children_) {
        if (child->name != childName)
            continue;
        if (child->isInFrame_)
            return child.get();
        if (!ofOtherFrame)
            ofOtherFrame = child.get();
    }
    return ofOtherFrame;
}

bool Container::encloses(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent_;
    return object != nullptr;
}

std::optional<Value> Container::getField(std::string_view field) const {
    if (field == "mouseChildren")
        return mouseChildren;
    if (field == "numChildren")
        return numChildren();
    return DisplayObject::getField(field);
}

void Container::setField(std::string_view field, const Value& value) {
    if (field == "mouseChildren")
        mouseChildren = value.toBool();
    else if (field != "numChildren")
        DisplayObject::setField(field, value);
}

bool Container::canAdopt(const DisplayObject* child) const {
    // Since encloses also holds for the object itself, this refuses a container as its own child
    // as well as any loop through an ancestor.
    return child && !(child->asContainer() && child->asContainer()->encloses(this));
}

// The caller must keep the child alive and be its parent. The parent is cleared only after the
// invalidation, which needs it to reach the ancestors.
void Container::detach(DisplayObject& child) {
    onChildRemoved(child);
    child.invalidatePlacement();
    child.parent_ = nullptr;
    children_.erase(children_.begin() + childIndex(&child));
}

void Container::announceLeaving(DisplayObject& object) {
    const Container* parent = object.parent_;
    object.announceStage(false);
    for (const auto& child : snapshotOfChildren(object)) {
        // Stops going down once a handler has moved the object, and passes over children that were
        // moved away.
        if (object.parent_ == parent && child->parent_ == &object)
            announceLeaving(*child);
    }
}

// Each object hears only what differs from the last thing it was told, so handlers may move things at will.
void Container::announceWhereabouts(DisplayObject& object) {
    object.announceStage(object.stage() != nullptr);
    for (const auto& child : snapshotOfChildren(object))
        announceWhereabouts(*child);
}

} // namespace kestrin
