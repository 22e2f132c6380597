#include "ui/editor/panel/ParentNodeBox.hpp"

#include "ui/editor/Controls.hpp"
#include "ui/editor/NodeTag.hpp"

namespace kestrin {

ParentNodeBox::ParentNodeBox(const NUBO& parent)
    : node_name(controls::nameBox(controls::text("nubo_parent_node", NodeTag(parent.fullname).name, {10, 5}))) {
    name = "parent_node";
    const auto node_type = controls::tab("node_type", "parent");
    controls::placeTab(*node_type, node_name->width() / 2);
    addChild(node_type);
    addChild(node_name);
}

} // namespace kestrin
