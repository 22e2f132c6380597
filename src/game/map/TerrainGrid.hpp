#pragma once

#include "game/map/CellRef.hpp"
#include "runtime/core/Geometry.hpp"

#include <span>
#include <vector>

namespace kestrin {

/// The cells of a map, and the count of those still intact.
class TerrainGrid {
public:
    /// The side of a cell in pixels at map scale 1.
    static constexpr int plainCellSide = 5;
    /// No map has more columns or rows.
    static constexpr int maxSide = 640;

    /// Every cell starts without terrain.
    explicit TerrainGrid(int columns = 0, int rows = 0);
    /// Takes whole columns of `rows` cells, from the left.
    TerrainGrid(std::vector<TerrainCell> cells, int rows);
    TerrainGrid(TerrainGrid&&) = default;
    TerrainGrid& operator=(TerrainGrid&&) = default;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Column by column, each from the top.
    std::span<TerrainCell> cells() const { return *cells_; }

    /// Null outside the grid.
    TerrainCell* at(int column, int row) const {
        const bool isInside = column >= 0 && column < columns_ && row >= 0 && row < rows_;
        return isInside ? cells_->data() + column * rows_ + row : nullptr;
    }

    /// The cell whose corner is nearest to a point of the map; null outside the grid.
    TerrainCell* cellAt(Point point) const;
    /// The cell's top left corner on the map.
    Point positionOf(const TerrainCell& cell) const { return {double(cell.i * cellSide), double(cell.j * cellSide)}; }
    /// A null cell gives a null reference.
    CellRef ref(TerrainCell* cell) const { return {cells_, cell}; }

    /// Marks the cells that lie in the shadow of a higher one, and those that catch the light.
    void deriveShading();

    void resetCounter() { counter_ = {}; }
    /// Counts every cell as intact.
    void countCells();
    /// Takes a cell that is no longer intact off the count.
    void terrainCounter(const TerrainCell& cell) { --counter_[cell.type]; }
    int intactCount(TerrainType type) const { return counter_[type]; }
    double intactValue() const;

    /// In pixels at the map's scale.
    int cellSide = plainCellSide;

private:
    std::shared_ptr<std::vector<TerrainCell>> cells_;
    int columns_;
    int rows_;
    PerTerrainType<int> counter_;
};

} // namespace kestrin
