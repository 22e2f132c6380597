#pragma once

#include "game/map/TerrainCell.hpp"

#include <memory>

namespace kestrin {

/// A reference to a cell that may be kept: it turns null when the next map replaces the grid.
/// Made by TerrainGrid::ref.
class CellRef {
public:
    CellRef() = default;

    TerrainCell* get() const { return grid_.expired() ? nullptr : cell_; }
    TerrainCell* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const CellRef& other) const { return get() == other.get(); }
    bool operator==(const TerrainCell* cell) const { return get() == cell; }

private:
    friend class TerrainGrid;

    CellRef(std::weak_ptr<const void> grid, TerrainCell* cell) : grid_(std::move(grid)), cell_(cell) {}

    std::weak_ptr<const void> grid_;
    TerrainCell* cell_ = nullptr;
};

} // namespace kestrin
