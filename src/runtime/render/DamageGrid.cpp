/*
 * Gathers damage in squares of 32 pixels and hands it out as larger rectangles where boxes line
 * up. `add` cuts an area at the grid lines and widens the box of each square it touches; `take`
 * empties the boxes row by row, joining them first sideways and then downwards. Since a box stays
 * within its square, the results cannot overlap.
 */
#include "runtime/render/DamageGrid.hpp"

#include <span>
#include <utility>

namespace kestrin {

namespace {

constexpr int side = 32;

} // namespace

DamageGrid::DamageGrid(int width, int height)
    : bounds_{0, 0, width, height}, columns_((width + side - 1) / side), rows_((height + side - 1) / side),
      boxes_(std::size_t(columns_) * rows_) {}

void DamageGrid::add(const PixelRect& area) {
    // Clipping first keeps the row and column indices inside the grid.
    const PixelRect part = area.intersected(bounds_);
    if (part.isEmpty())
        return;
    isClean_ = false;
    for (int row = part.y / side; row * side < part.bottom(); ++row) {
        for (int column = part.x / side; column * side < part.right(); ++column) {
            PixelRect& box = boxes_[row * columns_ + column];
            box = box.united(part.intersected({column * side, row * side, side, side}));
        }
    }
}

std::vector<PixelRect> DamageGrid::take() {
    std::vector<PixelRect> areas;
    if (std::exchange(isClean_, true))
        return areas;
    // Indices rather than pointers, because `areas` may move as it grows.
    std::vector<std::optional<std::size_t>> lastByColumn(columns_);
    for (int row = 0; row < rows_; ++row) {
        for (const PixelRect& run : takeRow(row)) {
            auto& last = lastByColumn[run.x / side];
            PixelRect* above = last ? &areas[*last] : nullptr;
            // An area from x 20 to 80 and y 10 to 50 arrives as two runs, 22 and 18 high, which
            // join here into one of 40.
            if (above && above->x == run.x && above->width == run.width && above->bottom() == run.y) {
                above->height += run.height;
            } else {
                last = areas.size();
                areas.push_back(run);
            }
        }
    }
    return areas;
}

std::vector<PixelRect> DamageGrid::takeRow(int row) {
    std::vector<PixelRect> runs;
    for (PixelRect& entry : std::span(boxes_).subspan(std::size_t(row) * columns_, columns_)) {
        const PixelRect box = std::exchange(entry, {});
        if (box.isEmpty())
            continue;
        PixelRect* left = runs.empty() ? nullptr : &runs.back();
        // Boxes of unequal top or height stay apart, as joining them would take in undamaged
        // pixels.
        if (left && left->y == box.y && left->height == box.height && left->right() == box.x)
            left->width += box.width;
        else
            runs.push_back(box);
    }
    return runs;
}

} // namespace kestrin
