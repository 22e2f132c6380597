#include "ui/editor/panel/ChildCell.hpp"

#include "framework/ElementTag.hpp"
#include "runtime/core/Strings.hpp"
#include "ui/editor/Controls.hpp"

namespace kestrin {

ChildCell::ChildCell(int childIndex, const std::string& tag)
    : index(childIndex),
      node_name(controls::nameBox(controls::text("nubo_child_node", ElementTag(tag).nameID, {10, 5}))),
      node_type(controls::tab("node_type", "child:" + std::to_string(index))),
      child_line(controls::line("child_line_" + std::to_string(index))) {
    name = "child_" + std::to_string(index);
    if (contains(tag, "new"))
        controls::tint(node_name->slot(0), "0x009900");
    addChild(node_type);
    addChild(node_name);
    // A short name is narrower than its tab, which would then reach into the cell before.
    const double middle = width() / 2;
    node_name->setX(std::floor(middle - node_name->width() / 2));
    controls::placeTab(*node_type, middle);
    node_type->buttonMode = true;
}

} // namespace kestrin
