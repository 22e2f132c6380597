#pragma once

#include "ui/editor/Marker.hpp"

namespace kestrin {

/// What the editor draws over the game apart from the panel: the crosshair, and four markers for the selected node.
/// They all are children of the editor itself.
class Overlay {
public:
    explicit Overlay(Container& editor);

    /// Moves the crosshair. With `showsSize` its rulers also measure from the node's registration point. Like
    /// `current`, they count from where the markers come to rest.
    void followPointer(Point pointer, bool showsSize);
    Point crosshair() const { return pointer_mc.position(); }
    /// The crosshair's position from the place where the origin marker comes to rest: right after a selection the
    /// marker is still on its way there.
    Point current() const { return roundedDown(crosshair() - origin_mc.restingPosition()); }

    /// Glides the markers to a node.
    void UPDATE_crosshair_position(const NUBO& node);
    /// Keeps the bounds marker with a node that hangs on the pointer.
    void followMovedNode(const NUBO& node);
    void showHandleRulers() { drag_btn.showRulers(); }
    void hideMarkers();

    /// Shows a warning for some seconds; the console that also has it is usually closed.
    void warn(const std::string& message);

private:
    Container& editor_;
    Marker origin_mc;
    Marker size_mc;
    Marker drag_btn;
    Marker debug_init;
    Marker pointer_mc;
};

} // namespace kestrin
