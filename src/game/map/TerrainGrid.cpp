/*
 * Stores a map's cells column by column, finds them by position, and derives shading and score
 * from them. Shading compares the layer heights of neighbours, so it has to be derived again when
 * layers change. countCells sets the tally that terrainCounter then lowers, and intactValue turns
 * what is left into points.
 */
#include "game/map/TerrainGrid.hpp"

#include "runtime/core/Number.hpp"

#include <functional>

namespace kestrin {

namespace {

struct Offset {
    int columns;
    int rows;
};

// The order matters, because the search stops at the first offset outside the grid: in the
// leftmost column that is the very first one, so no full shadow falls there.
constexpr Offset fullShadowCasters[] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}};
constexpr Offset faintShadowCasters[] = {{-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}};
constexpr Offset towardsTheLight[] = {{-1, 0}, {-1, -1}, {0, -1}};

/// The search ends at the first neighbour that lies outside the grid.
template <class Compare>
bool anyNeighbour(const TerrainGrid& grid, const TerrainCell& cell, std::span<const Offset> offsets, Compare compare) {
    for (const Offset offset : offsets) {
        const TerrainCell* neighbour = grid.at(cell.i + offset.columns, cell.j + offset.rows);
        if (!neighbour)
            return false;
        if (compare(neighbour->layerID(), cell.layerID()))
            return true;
    }
    return false;
}

} // namespace

TerrainGrid::TerrainGrid(int columns, int rows)
    : TerrainGrid(std::vector<TerrainCell>(static_cast<std::size_t>(columns * rows)), rows) {}

// The column count is read from cells_, which is declared first, because the parameter has been
// moved from by then. Zero rows give zero columns instead of a division by zero.
TerrainGrid::TerrainGrid(std::vector<TerrainCell> cells, int rows)
    : cells_(std::make_shared<std::vector<TerrainCell>>(std::move(cells))),
      columns_(rows > 0 ? static_cast<int>(cells_->size()) / rows : 0), rows_(rows) {
    for (int column = 0; column < columns_; ++column) {
        for (int row = 0; row < rows_; ++row) {
            TerrainCell& cell = *at(column, row);
            cell.i = static_cast<std::int16_t>(column);
            cell.j = static_cast<std::int16_t>(row);
        }
    }
}

TerrainCell* TerrainGrid::cellAt(Point point) const {
    if (std::isnan(point.x) || std::isnan(point.y))
        return nullptr;
    // Rounds to the nearest corner: with a side of 5, x = 7 falls to column 1 and x = 8 to column
    // 2.
    return at(roundToInt(point.x / cellSide), roundToInt(point.y / cellSide));
}

void TerrainGrid::deriveShading() {
    for (TerrainCell& cell : cells()) {
        // A full shadow wins over a faint one. Neighbours of equal height cast none.
        cell.hasShadow = anyNeighbour(*this, cell, fullShadowCasters, std::greater{})    ? 1
                         : anyNeighbour(*this, cell, faintShadowCasters, std::greater{}) ? 2
                                                                                         : 0;
        cell.hasLight = anyNeighbour(*this, cell, towardsTheLight, std::less{});
    }
}

void TerrainGrid::countCells() {
    resetCounter();
    for (const TerrainCell& cell : cells())
        ++counter_[cell.type];
}

double TerrainGrid::intactValue() const {
    double value = 0;
    // The counter and the traits share the order of TerrainType, so one index serves both. Two
    // trees and a building give 2 * 3 + 100 = 106.
    for (std::size_t type = 0; type < terrainTraits.size(); ++type)
        value += counter_.entries[type] * terrainTraits[type].value;
    return value;
}

} // namespace kestrin
