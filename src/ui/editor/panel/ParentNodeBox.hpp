#pragma once

#include "ui/core/TABLET.hpp"

namespace kestrin {

/// The name of the selected node's parent, under the tab "parent".
class ParentNodeBox : public Clip {
public:
    explicit ParentNodeBox(const NUBO& parent);

    /// Where the line to the current node ends, in the panel's space.
    Point foot() const { return position() + Point{width() / 2, node_name->height() - 3}; }

private:
    std::shared_ptr<TABLET> node_name;
};

} // namespace kestrin
