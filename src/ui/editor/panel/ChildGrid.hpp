#pragma once

#include "ui/core/LAYOUT_VERTICAL.hpp"
#include "ui/editor/panel/ChildCell.hpp"

namespace kestrin {

class OSTREL_EDITOR;

/// The selected node's children in rows, over the lines that join them to it. A click on a cell selects that child, a
/// click on its line deletes it, and dragging its tab onto another cell moves it there.
class ChildGrid : public Clip {
public:
    ChildGrid(OSTREL_EDITOR& editor, const NUBO& node);

    LAYOUT_VERTICAL& grid() const { return *grid_; }
    /// In the panel's space, like the points below; nothing without children.
    std::optional<double> lastRowY() const;

    /// Puts the grid below a corner, flush right with it.
    void hangUnder(Point corner);
    /// Draws the lines from the cells to this point.
    void connectTo(Point point);
    /// Lets go of a dragged cell without dropping it on anything.
    void endDrag();

private:
    void addRow(const NUBO& node, int first, int end);
    void CLICK_node(int index);
    void MOUSE_DOWN_child_node(ChildCell& cell);
    void MOUSE_UP_child_node();
    void UPDATE_data_child_line();
    const ChildCell* cellAround(const DisplayObject* object) const;

    OSTREL_EDITOR& editor_;
    std::shared_ptr<LAYOUT_VERTICAL> grid_;
    std::vector<std::shared_ptr<ChildCell>> cells_;
    Point hub_;
    ChildCell* dragged_ = nullptr;
    Point draggedFrom_;
};

} // namespace kestrin
