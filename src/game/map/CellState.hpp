#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrin {

/// Where a cell stands in the life of a fire. The digits only choose a look.
enum class CellState : std::uint8_t {
    Alive,
    Fire1,
    Fire2,
    Fire3,
    Dead1,
    Dead2,
    Dead3,
    /// Scorched by a neighbour: its value is lost, but it can still catch fire.
    Burnt,
    Cut,
    /// Cannot burn.
    None,
};

/// In the order of CellState.
inline constexpr auto cellStateNames = std::to_array<std::string_view>(
    {"Alive", "Fire1", "Fire2", "Fire3", "Dead1", "Dead2", "Dead3", "Burnt", "Cut", ""});

constexpr std::string_view toText(CellState state) {
    return cellStateNames[static_cast<std::size_t>(state)];
}

constexpr std::optional<CellState> parseCellState(std::string_view text) {
    const auto found = std::ranges::find(cellStateNames, text);
    if (found == cellStateNames.end())
        return std::nullopt;
    return static_cast<CellState>(found - cellStateNames.begin());
}

} // namespace kestrin
