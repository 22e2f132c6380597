#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrin {

enum class TerrainType : std::uint8_t {
    Tree,
    Bush,
    Grass,
    Lawn,
    Marsh,
    Building,
    Gravel,
    Road,
    Sand,
    WaterShallow,
    WaterDeep,
    FireHydrant,
    Blank,
    /// No terrain was painted here.
    None,
};

struct TerrainTraits {
    std::string_view name;
    /// Multiplies every chance of ignition; 0 for what cannot burn.
    double typeResistance = 0;
    /// How strongly water acts on the type; 0 for what cannot burn.
    double waterResistance = 0;
    /// What an intact cell adds to the score.
    int value = 0;

    constexpr bool isBurnable() const { return typeResistance > 0; }
};

/// In the order of TerrainType.
inline constexpr auto terrainTraits = std::to_array<TerrainTraits>({
    {"Tree", 1, 0.6, 3},
    {"Bush", 1, 0.9, 2},
    {"Grass", 1.2, 3, 0},
    {"Lawn", 0.1, 1, 0},
    {"Marsh", 0.9, 0.9, 1},
    {"Building", 1, 0.7, 100},
    {"Gravel", 0.3, 1, 0},
    {"Road", 0.3, 1, 0},
    {"Sand"},
    {"WaterShallow"},
    {"WaterDeep"},
    {"FireHydrant"},
    {"Blank"},
    {""},
});

constexpr const TerrainTraits& traitsOf(TerrainType type) {
    return terrainTraits[static_cast<std::size_t>(type)];
}

constexpr std::string_view toText(TerrainType type) {
    return traitsOf(type).name;
}

constexpr std::optional<TerrainType> parseTerrainType(std::string_view text) {
    for (std::size_t index = 0; index < terrainTraits.size(); ++index) {
        if (terrainTraits[index].name == text)
            return static_cast<TerrainType>(index);
    }
    return std::nullopt;
}

/// A table with an entry for every terrain type.
template <class T>
struct PerTerrainType {
    std::array<T, terrainTraits.size()> entries{};

    constexpr T& operator[](TerrainType type) { return entries[static_cast<std::size_t>(type)]; }
    constexpr const T& operator[](TerrainType type) const { return entries[static_cast<std::size_t>(type)]; }
};

} // namespace kestrin
