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

Disc::Disc(const TerrainGrid& grid, Point point, Centre centre, double radius)
    : grid_(grid), column_(centreIndex(point.x / grid.cellSide, centre)),
      row_(centreIndex(point.y / grid.cellSide, centre)), radius_(radius) {}

bool Disc::hasFireInSquare() const {
    return hasFireWithin(std::numeric_limits<double>::infinity());
}

std::vector<Disc::Entry> Disc::cellsWithin(double limit) const {
    const int reach = std::clamp(roundToInt(radius_ / grid_.cellSide), 0, TerrainGrid::maxSide);
    std::vector<Entry> found;
    for (int i = -reach; i < reach; ++i) {
        for (int j = -reach; j < reach; ++j) {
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
