#pragma once

#include "game/map/TerrainGrid.hpp"

namespace kestrin {

/// The cells around a point of the map that water, a blast or a look-out reaches.
class Disc {
public:
    /// Which cell is the centre: the one that the point lies in, or the one whose corner is nearest to it.
    enum class Centre { Containing, Nearest };
    /// Which offsets from the centre cell are looked at. With r the radius in whole cells, rounded, a lopsided disc
    /// runs from -r to r - 1 on both axes, and so may lack its last column and row. A whole one reaches as far as the
    /// radius on every side.
    enum class Offsets { Lopsided, Whole };

    struct Entry {
        TerrainCell& cell;
        /// From the centre cell, in map pixels.
        double distance;
    };

    Disc(const TerrainGrid& grid, Point point, Centre centre, double radius, Offsets offsets = Offsets::Lopsided);

    /// Those on the grid that lie closer than the radius, column by column.
    std::vector<Entry> cells() const { return cellsWithin(radius_); }
    bool hasFire() const { return hasFireWithin(radius_); }
    /// Looks into the corners of the square of offsets too.
    bool hasFireInSquare() const;

private:
    std::vector<Entry> cellsWithin(double limit) const;
    bool hasFireWithin(double limit) const;

    const TerrainGrid& grid_;
    int column_;
    int row_;
    double radius_;
    Offsets offsets_;
};

} // namespace kestrin
