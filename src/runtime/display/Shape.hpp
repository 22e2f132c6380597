/*
 * Joins a `Graphics` to the display tree: callers draw through `graphics()`, and the overrides
 * report the result to the tree.
 */
#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphics.hpp"

namespace kestrin {

/// A vector drawing without children.
class Shape : public DisplayObject {
public:
    Shape();

    Graphics& graphics() { return graphics_; }

    Rect contentBounds() const override;
    Rect inkBounds() const override { return graphics_.inkBounds(); }
    Rect inkWithin(const Rect& area) const override;
    bool changesAlongRows() const override { return graphics_.changesAlongRows(); }
    void paintContent(Canvas& canvas) const override;
    bool hitsContent(Point local) const override;

protected:
    std::vector<Rect> takeChangedAreas() override;

private:
    // Holds a reference to this shape as its owner. Being a member, it is destroyed before the
    // `DisplayObject` base.
    Graphics graphics_;
};

} // namespace kestrin
