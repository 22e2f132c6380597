/*
 * Lays out a cell for each child of the node in rows, and draws a line from each cell to one
 * common point, the hub. The lines lie in the grid's outer clip, so cell positions are converted
 * to its space, and they are redrawn on each frame while a cell is dragged. Clicks and drops do
 * not rearrange the cells here but go to the editor, as a selection, a deletion or a swap. A drag
 * runs from the press on a tab to the release anywhere on the stage, or until `endDrag` cancels
 * it.
 */
#include "ui/editor/panel/ChildGrid.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/XmlElement.hpp"
#include "ui/core/LAYOUT_HORIZONTAL.hpp"
#include "ui/core/PAGES.hpp"
#include "ui/editor/Controls.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

constexpr double rowPitch = 55;

/// Pages and data elements may not be built, and what a loader has loaded is not in its element.
std::string tagOfChild(const NUBO& node, int index) {
    if (const NUBO* child = node.slot(index))
        return child->fullname;
    const auto element = node.xml->child(index);
    return element ? element->name() : "";
}

} // namespace

ChildGrid::ChildGrid(OSTREL_EDITOR& editor, const NUBO& node)
    : editor_(editor), grid_(controls::make<LAYOUT_VERTICAL>("LAYOUT_VERTICAL", "LAYOUT_vertical-child_nodes")) {
    name = "child_nodes";
    // Makes the grid about twice as many cells wide as it has rows: 8 children give 4 per row in 2
    // rows, 5 give rows of 3 and 2. Without children this is 0, but then the loop below never
    // runs.
    const int perRow = roundToInt(std::sqrt(2.0 * node.numNodes));
    for (int first = 0; first < node.numNodes; first += perRow)
        addRow(node, first, std::min(first + perRow, node.numNodes));
    if (const NUBO* row = grid_->slot(0))
        grid_->_spacing = rowPitch - row->height();
    grid_->initNubo();
    addChild(grid_);
}

void ChildGrid::addRow(const NUBO& node, int first, int end) {
    const auto row = controls::make<LAYOUT_HORIZONTAL>("LAYOUT_HORIZONTAL", "LAYOUT_horizontal-child_nodes");
    row->_spacing = 7;
    for (int index = first; index < end; ++index) {
        // The handlers below keep a reference to the cell. It stays valid when the vector grows,
        // because the vector holds pointers and not the cells themselves.
        ChildCell& cell = *cells_.emplace_back(std::make_shared<ChildCell>(index, tagOfChild(node, index)));
        controls::append(*row, cells_.back());
        cell.setBottomMost();
        // Index 0 puts the line at the back. The grid itself is added only after all rows are
        // made, and so ends up above every line.
        addChildAt(cell.child_line, 0);
        controls::onClick(*cell.node_name, this, [this, index] { CLICK_node(index); });
        controls::onClick(*cell.child_line, this, [this, index] { editor_.edits.DELETE_child(index); });
        cell.node_type->on(Mouse::Down).connect(this, [this, &cell] { MOUSE_DOWN_child_node(cell); });
    }
    row->initNubo();
    controls::append(*grid_, row);
    row->setBottomMost();
}

std::optional<double> ChildGrid::lastRowY() const {
    // Without rows the index is -1, and the method counts on a null slot for it.
    const NUBO* row = grid_->slot(grid_->numNodes - 1);
    return row ? std::optional(grid_->y() + row->y()) : std::nullopt;
}

void ChildGrid::hangUnder(Point corner) {
    const NUBO* row = grid_->slot(0);
    // With the corner at (200, 40), a grid 300 wide and a first row 25 high, the grid goes to
    // (-100, 95), its right edge at 200.
    grid_->setPosition(corner + Point{-grid_->width(), (row ? row->height() : 0) + 30});
}

void ChildGrid::connectTo(Point point) {
    hub_ = point;
    UPDATE_data_child_line();
}

void ChildGrid::UPDATE_data_child_line() {
    for (const auto& cell : cells_) {
        // Adds up the offsets of grid, row and cell, which gives the cell's corner in the space
        // where the lines are drawn.
        const Point corner = grid_->position() + cell->parent()->position() + cell->position();
        controls::drawLine(*cell->child_line, 4, corner + Point{cell->width() / 2, cell->node_type->y()}, hub_);
    }
}

void ChildGrid::CLICK_node(int index) {
    const auto node = editor_.selectedNode();
    if (auto* pages = dynamic_cast<PAGES*>(node.get())) {
        // The page may not be built yet, so the panel waits until the pages report it complete.
        // The callback holds the editor and not this grid, which may have been replaced by then.
        pages->onCompleteFunction = editor_.whileAlive([&editor = editor_](NUBO& page) { editor.BUILD_editor(page); });
        pages->dispatchNuboEvent(pages->nameID + ":" + std::to_string(index) + "|FORCED");
    } else if (node && node->slot(index)) {
        editor_.BUILD_editor(*node->slot(index));
    }
}

void ChildGrid::MOUSE_DOWN_child_node(ChildCell& cell) {
    dragged_ = &cell;
    draggedFrom_ = cell.position();
    cell.setTopMost();
    // Adding the row again brings it to the front, so that the dragged cell passes over the other
    // rows too.
    grid_->addChild(share(cell.parent()));
    Stage& stage = *ostrel::stage;
    stage.startDrag(cell);
    stage.enterFrame.connect(this, &ChildGrid::UPDATE_data_child_line);
    stage.on(Mouse::Up).connect(this, &ChildGrid::MOUSE_UP_child_node);
}

void ChildGrid::MOUSE_UP_child_node() {
    // Taken first, because ending the drag clears the pointer.
    ChildCell& cell = *dragged_;
    endDrag();
    const ChildCell* target = cellAround(ostrel::stage->dropTarget());
    if (target && editor_.selectedNode()) {
        editor_.edits.SWAP_xml(cell.index, target->index);
    } else {
        cell.setPosition(draggedFrom_);
        UPDATE_data_child_line();
    }
}

void ChildGrid::endDrag() {
    // Clearing the pointer first makes a second call do nothing, so this may be called whether or
    // not a drag is on.
    if (!std::exchange(dragged_, nullptr))
        return;
    ostrel::stage->enterFrame.disconnect(this);
    ostrel::stage->on(Mouse::Up).disconnect(this);
    ostrel::stage->stopDrag();
}

const ChildCell* ChildGrid::cellAround(const DisplayObject* object) const {
    const auto found = std::ranges::find_if(cells_, [&](const auto& cell) { return cell->encloses(object); });
    return found == cells_.end() ? nullptr : found->get();
}

} // namespace kestrin
