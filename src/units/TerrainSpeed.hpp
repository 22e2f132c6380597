#pragma once

#include "game/map/TerrainCell.hpp"
#include "units/UnitType.hpp"

namespace kestrin {

/// The factor on a team's speed while it crosses the cell in that state: 0 in fire, 1 on open ground.
double terrainSpeed(UnitType team, UnitState state, const TerrainCell& cell);

} // namespace kestrin
