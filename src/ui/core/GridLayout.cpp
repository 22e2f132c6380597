/*
 * Lays the children out from left to right, starting a new row after each full count of columns.
 * The first child is the anchor: the walk begins at the second, and places each across from the
 * one before it.
 */
#include "ui/core/GridLayout.hpp"

#include "ui/core/Placement.hpp"

#include <algorithm>

namespace kestrin {

GridLayout::GridLayout() {
    declareParam("_spacingHorizontal", _spacingHorizontal);
    declareParam("_spacingVertical", _spacingVertical);
    declareParam("_numHorizontal", _numHorizontal);
    declareParam("_maxWidth", _maxWidth);
    declareParam("_maxHeight", _maxHeight);
    declareParam("_reverseIndex", _reverseIndex);
}

void GridLayout::initNubo() {
    updateNubo();
    NUBO::initNubo();
}

void GridLayout::updateNubo() {
    // At least 1, since the index is divided by it.
    const int columns = std::max(_numHorizontal, 1);
    const std::vector<NUBO*> items = placedChildren(*this);
    for (int index = 1; index < std::ssize(items); ++index) {
        NUBO& item = *items[index];
        const int row = index / columns;
        placeAfter(item, *items[index - 1], Axis::X, _maxWidth, _spacingHorizontal);
        if (index % columns == 0)
            item.setX(0);
        // With a fixed height of 50 and a spacing of 10, row 2 lies at 120.
        item.setY(row * (_spacingVertical + (_maxHeight != 0 ? _maxHeight : item.height())));
        // Each child in turn goes to the back, so the last ends up behind all the others.
        if (_reverseIndex)
            setChildIndex(&item, 0);
    }
}

} // namespace kestrin
