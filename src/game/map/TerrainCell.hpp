#pragma once

#include "game/map/CellState.hpp"
#include "game/map/TerrainType.hpp"

#include <string>

namespace kestrin {

class Unit;

/// What is drawn for a cell.
enum class Look : std::uint8_t {
    /// That of the cell's type and state.
    Own,
    /// Nothing, so that the map's picture shows.
    Blank,
    /// A laid hose in flames.
    HoseFire,
};

/// The look's key; empty for `Own`.
std::string_view toText(Look look);
std::optional<Look> parseLook(std::string_view text);

/// One square of the map. A large map has tens of thousands, so they are small and own nothing.
struct TerrainCell {
    /// The `layer` of a cell that no painted layer covered, and that of a building.
    static constexpr std::int16_t noLayer = -1;
    static constexpr std::int16_t buildingsLayer = -2;

    /// Multiplies every chance of ignition: 1 is dry, and at 0 or less the cell cannot catch fire.
    double wetMultiplier = 1;
    // Units are pooled, and so last as long as the map room that owns the grid.
    /// The team or civilian standing here, or the explosive whose trigger area this is.
    Unit* unitOnThisSpot = nullptr;
    Unit* unitWithHose = nullptr;
    /// How many sources of water are wetting the cell now.
    int sharedWaterCounter = 0;

    /// Column and row.
    std::int16_t i = 0;
    std::int16_t j = 0;
    /// The number of the picture layer that the cell was drawn into.
    std::int16_t layer = noLayer;

    TerrainType type = TerrainType::None;
    CellState state = CellState::None;
    /// Wins over any other look.
    Look typeOverride = Look::Own;
    bool startOnFire = false;
    /// 1 is a full shadow, 2 a faint one.
    std::uint8_t hasShadow = 0;
    bool hasLight = false;
    /// Its address is the owner of the cell's calls for drying, as the cell's own address is for the fire's.
    char wetObject = 0;

    /// "layer" and the number, "layerBuildings", or empty.
    std::string layerName() const;
    void setLayerName(std::string_view name);
    /// The order of height. Buildings and bare cells are the highest.
    int layerID() const { return layer < 0 ? 99 : layer; }

    bool canIgnite() const { return state == CellState::Alive || state == CellState::Burnt; }
    bool isBurning() const { return state >= CellState::Fire1 && state <= CellState::Fire3; }
    /// Burning, dead, scorched or cut: the map's picture no longer shows what is here.
    bool isDamaged() const { return state != CellState::Alive && state != CellState::None; }
};

} // namespace kestrin
