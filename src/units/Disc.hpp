#pragma once

#include "game/map/TerrainGrid.hpp"

namespace kestrin {

/// The cells around a point of the map that water, a blast or a look-out reaches.
class Disc {
public:
    /// Which cell is the centre: the one that the point lies in, or the one whose corner is nearest to it.
    enum class Centre { Containing, Nearest };

    struct Entry {
        TerrainCell& cell;
        /// From the centre cell, in map pixels.
        double distance;
    };

    Disc(const TerrainGrid& grid, Point point, Centre centre, double radius);

    /// Those on the grid that lie closer than the radius, column by column. With r the radius in whole cells the
    /// offsets run from -r to r - 1, so a disc may lack its last column and row.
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
};

} // namespace kestrin
