/*
 * Lists the children that a container really has, and sets one child behind another along an axis.
 */
#include "ui/core/Placement.hpp"

#include "ui/core/NUBO.hpp"

namespace kestrin {

std::vector<NUBO*> placedChildren(const NUBO& container) {
    std::vector<NUBO*> children;
    for (int index = 0; index < container.numNodes; ++index) {
        if (NUBO* child = container.slot(index))
            children.push_back(child);
    }
    return children;
}

void placeAfter(NUBO& child, const NUBO& previous, Axis axis, double pitch, double spacing) {
    if (!child.hasField("_padding"))
        child.setField("_padding", 0);
    // With `previous` at 10 and 30.5 wide, a spacing of 4 and no padding, the child lands on 44,
    // the floor of 44.5.
    const double gap = spacing + child.getField("_padding")->toNumber();
    if (axis == Axis::X)
        child.setX(std::floor(previous.x() + (pitch != 0 ? pitch : previous.width()) + gap));
    else
        child.setY(std::floor(previous.y() + (pitch != 0 ? pitch : previous.height()) + gap));
}

} // namespace kestrin
