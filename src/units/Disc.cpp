/*
 * Fixes a centre cell from a map point at construction, then walks the square of offsets around it
 * and keeps the cells that are on the grid and nearer than a limit. The fire checks run over the
 * same walk, so they differ from a cell list only in the limit they pass.
 */
#include "units/Disc.hpp"

#include "runtime/core/Number.hpp"

#include <algorithm>

namespace kestrin {

namespace {

int centreIndex(double cells, Disc::Centre centre) {
    // Far enough out to reach no cell, and near enough that adding an offset cannot overflow.
    constexpr int farOut = 100 * TerrainGrid::maxSide;
    return std::clamp(toInt(centre == Disc::Centre::Nearest ? roundHalfUp(cells) : std::floor(cells)), -farOut, farOut);
}

} // namespace

Disc::Disc(const TerrainGrid& grid, Point point, Centre centre, double radius, Offsets offsets)
    : grid_(grid), column_(centreIndex(point.x / grid.cellSide, centre)),
      row_(centreIndex(point.y / grid.cellSide, centre)), radius_(radius), offsets_(offsets) {}

bool Disc::hasFireInSquare() const {
    // An infinite limit passes each distance, so only the square and the grid's edge bound the
    // search.
    return hasFireWithin(std::numeric_limits<double>::infinity());
}

std::vector<Disc::Entry> Disc::cellsWithin(double limit) const {
    const double cells = radius_ / grid_.cellSide;
    const int reach =
        std::clamp(offsets_ == Offsets::Whole ? toInt(std::ceil(cells)) : roundToInt(cells), 0, TerrainGrid::maxSide);
    // With a radius of 2.4 cells, a lopsided disc runs from -2 to 1 and a whole one from -3 to 3.
    const int last = offsets_ == Offsets::Whole ? reach : reach - 1;
    std::vector<Entry> found;
    for (int i = -reach; i <= last; ++i) {
        for (int j = -reach; j <= last; ++j) {
            const double distance = grid_.cellSide * std::sqrt(i * i + j * j);
            if (TerrainCell* cell = grid_.at(column_ + i, row_ + j); cell && distance < limit)
                found.push_back({*cell, distance});
        }
    }
    return found;
}

bool Disc::hasFireWithin(double limit) const {
    return std::ranges::any_of(cellsWithin(limit), [](const Entry& entry) { return entry.cell.isBurning(); });
}

} // namespace kestrin
