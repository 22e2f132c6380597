/*
 * Names the kinds and states of units and converts between the enums and their texts. Enumerator
 * values serve as array indexes, so the enums must keep counting from 0 and the name tables must
 * change along with them.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrin {

enum class UnitType { Boom, FireHydrant, Civilian, Chopper, Hoser, Helicopter, Bomber };
enum class UnitState { None, Run, Cut, Spray, Fly, PickupUnit, DropUnit, PumpWater, DropWater };

/// In the order of UnitType. These are also the units' library ids, and their names in a level's unit list.
inline constexpr std::array<std::string_view, 7> unitTypeNames{"Boom",  "FireHydrant", "Civilian", "Chopper",
                                                               "Hoser", "Helicopter",  "Bomber"};

constexpr std::string_view toText(UnitType type) {
    return unitTypeNames.at(static_cast<std::size_t>(type));
}

// The names follow the order of UnitState. None gives an empty text, and a value outside the table
// makes at() throw.
constexpr std::string_view toText(UnitState state) {
    constexpr std::array<std::string_view, 9> names{"",           "Run",      "Cut",       "Spray",    "Fly",
                                                    "PickupUnit", "DropUnit", "PumpWater", "DropWater"};
    return names.at(static_cast<std::size_t>(state));
}

// The match is exact, case included: "Hoser" is found at index 4 and becomes UnitType::Hoser,
// while "hoser" gives nullopt.
constexpr std::optional<UnitType> parseUnitType(std::string_view text) {
    for (std::size_t index = 0; index < unitTypeNames.size(); ++index) {
        if (unitTypeNames[index] == text)
            return static_cast<UnitType>(index);
    }
    return std::nullopt;
}

} // namespace kestrin
