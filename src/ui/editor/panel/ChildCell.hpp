#pragma once

#include "ui/core/TABLET.hpp"

namespace kestrin {

/// One child of the selected node: its name under a tab with its index.
class ChildCell : public NUBO {
public:
    ChildCell(int childIndex, const std::string& tag);

    /// Among the node's child elements.
    const int index;
    const std::shared_ptr<TABLET> node_name;
    const std::shared_ptr<TABLET> node_type;
    /// The connector to the node. It is no child of the cell, since it has to lie beneath all cells.
    const std::shared_ptr<Clip> child_line;
};

} // namespace kestrin
