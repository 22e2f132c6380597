/*
 * Builds its two parts from the nameID that ElementTag reads out of the parent's fullname; the box
 * comes first, since its width places the tab.
 */
#include "ui/editor/panel/ParentNodeBox.hpp"

#include "framework/ElementTag.hpp"
#include "ui/editor/Controls.hpp"

namespace kestrin {

ParentNodeBox::ParentNodeBox(const NUBO& parent)
    : node_name(controls::nameBox(controls::text("nubo_parent_node", ElementTag(parent.fullname).nameID, {10, 5}))) {
    name = "parent_node";
    const auto node_type = controls::tab("node_type", "parent");
    controls::placeTab(*node_type, node_name->width() / 2);
    addChild(node_type);
    addChild(node_name);
}

} // namespace kestrin
