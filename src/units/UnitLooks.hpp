#pragma once

#include "runtime/core/Number.hpp"

namespace kestrin {

/// The frames of the marker at the end of a path.
enum class PlannedAction {
    Move = 1,
    Connect = 2,
    Cut = 4,
    PickUp = 5,
    Pump = 6,
    DropOnFire = 7,
    DropOnNothing = 8,
    BomberRun = 9,
};

/// The frames of a unit's icon. The fourth is a burnt hose for a hose team, and deep water for a civilian.
enum class IconFrame { Working = 1, Idle = 2, OnFire = 3, HoseBurnt = 4, Drowning = 4, Retreating = 5 };

/// The colours of a path's dots.
namespace path_color {

inline constexpr Color plain = 0xFFFFFF;
inline constexpr Color cutting = 0xFFCC00;
inline constexpr Color water = 0x00FFFF;
inline constexpr Color pickUp = 0xFF0000;

} // namespace path_color

} // namespace kestrin
