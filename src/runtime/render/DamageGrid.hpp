#pragma once

#include "runtime/core/Geometry.hpp"

#include <vector>

namespace kestrin {

/// Merges any number of damaged areas in time proportional to their size. Each square of a coarse grid keeps the box
/// around the damage within it, so scattered small changes stay small.
class DamageGrid {
public:
    DamageGrid(int width, int height);

    void add(const PixelRect& area);
    /// Areas that cover all that was added and do not overlap, from the top down. Leaves the grid clean.
    std::vector<PixelRect> take();

private:
    std::vector<PixelRect> takeRow(int row);

    PixelRect bounds_;
    int columns_;
    int rows_;
    std::vector<PixelRect> boxes_;
    bool isClean_ = true;
};

} // namespace kestrin
