/*
 * Places each child after the one before it; the first stays where it is and anchors the rest. The
 * pass runs before the base `initNubo` announces completion, and again on each `updateNubo`.
 */
#include "ui/core/LinearLayout.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "ui/core/Placement.hpp"

namespace kestrin {

LinearLayout::LinearLayout(Direction direction) : direction_(direction) {
    declareParam("_spacing", _spacing);
    if (direction != Direction::Column)
        declareParam("_maxWidth", _maxWidth);
    if (direction != Direction::Row)
        declareParam("_maxHeight", _maxHeight);
    declareParam("_reverseIndex", _reverseIndex);
    declareChildProperty("_padding", 0);
}

void LinearLayout::initNubo() {
    updateNubo();
    NUBO::initNubo();
}

void LinearLayout::updateNubo() {
    const bool isRow = direction_ == Direction::ByStage ? ostrel::stage->stageWidth() > ostrel::stage->stageHeight()
                                                        : direction_ == Direction::Row;
    const std::vector<NUBO*> items = placedChildren(*this);
    for (std::size_t index = 1; index < items.size(); ++index) {
        placeAfter(*items[index], *items[index - 1], isRow ? Axis::X : Axis::Y, isRow ? _maxWidth : _maxHeight,
                   _spacing);
        // Sending every later child to the bottom leaves the first on top: A, B, C becomes C, B, A
        // from the bottom up.
        if (_reverseIndex)
            setChildIndex(items[index], 0);
    }
}

} // namespace kestrin
