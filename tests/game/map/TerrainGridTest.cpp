/*
 * Checks the grid's shading, its search for the cell nearest to a point, and the life of
 * references to its cells. The grids are tiny, so that the expected results can be written out by
 * hand.
 */
#include "game/map/TerrainGrid.hpp"

#include "runtime/core/Number.hpp"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(TerrainGridTest, HigherCellsCastShadowsAndCatchTheLight) {
    TerrainGrid terrain(6, 6);
    for (TerrainCell& cell : terrain.cells())
        cell.layer = 2;
    terrain.at(1, 1)->layer = terrain.at(4, 4)->layer = 4;
    terrain.deriveShading();

    std::vector<std::string> marks(6);
    // The shadow's strength, 0 to 2, picks its character from the text; a lit cell shows L
    // whatever its shadow.
    for (const TerrainCell& cell : terrain.cells())
        marks[cell.j] += cell.hasLight ? 'L' : ".12"[cell.hasShadow];
    // A search ends at the grid's edge, so the cells along it miss some of their neighbours.
    EXPECT_EQ(marks, (std::vector<std::string>{"..1...", ".L12..", ".112..", "..2111", "...1L1", "......"}));
}

TEST(TerrainGridTest, FindsTheNearestCornerAndNothingOutside) {
    const TerrainGrid terrain(3, 3);
    // Corners lie 5 pixels apart, so -2.5 is column -0.5, which rounds to 0, and 7.5 is row 1.5,
    // which rounds to 2. -2.6 and 12.5 round to columns -1 and 3, just outside. NaN and 1e300 have
    // to be caught before the conversion to an integer, which is undefined for them.
    EXPECT_EQ(terrain.cellAt({-2.5, 7.5}), terrain.at(0, 2));
    for (const Point outside : {Point{-2.6, 0}, {12.5, 0}, {notANumber, 0}, {0, 1e300}})
        EXPECT_EQ(terrain.cellAt(outside), nullptr);
}

TEST(TerrainGridTest, AReferenceEndsWithItsMap) {
    TerrainGrid terrain(2, 2);
    const CellRef cell = terrain.ref(terrain.at(1, 1));
    EXPECT_EQ(cell->i, 1);
    // The new grid has the same size, so a reference that only remembered column and row would
    // still seem valid.
    terrain = TerrainGrid(2, 2);
    EXPECT_FALSE(cell);
}

} // namespace
} // namespace kestrin
