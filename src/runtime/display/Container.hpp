#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace kestrin {

/// A display object that owns children, kept in depth order from the bottom up.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Puts the child on top, taking it from any parent it has. Null, this object and its ancestors are ignored.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// An index out of range is taken as the nearest end.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes a child and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> addNew(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject* child);
    void removeAllChildren();
    /// Takes out the children for which `leaving` holds, in one pass however many they are.
    void removeChildren(const std::function<bool(const DisplayObject&)>& leaving);
    /// Does nothing for an object that is not a child, or an index out of range.
    void setChildIndex(const DisplayObject* child, int index);

    const Children& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    DisplayObject* childAt(int index) const;
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject* child) const;
    /// The lowest child of that name, or null. One in the current frame comes before those of other frames.
    DisplayObject* childByName(std::string_view childName) const;

    template <class T>
    T* childAs(std::string_view childName) const {
        return dynamic_cast<T*>(childByName(childName));
    }

    /// True for this object and all its descendants.
    bool encloses(const DisplayObject* object) const;

    /// While false, the container stands in for its descendants as the target of pointer events.
    bool mouseChildren = true;

    const Container* asContainer() const override { return this; }
    bool isInteractive() const override { return true; }
    std::optional<Value> getField(std::string_view field) const override;
    void setField(std::string_view field, const Value& value) override;

protected:
    virtual void onChildRemoved(DisplayObject&) {}

private:
    bool canAdopt(const DisplayObject* child) const;
    void detach(DisplayObject& child);
    static void announceLeaving(DisplayObject& object);
    static void announceWhereabouts(DisplayObject& object);

    Children children_;
};

} // namespace kestrin
