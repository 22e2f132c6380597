#pragma once

#include "game/map/MapFile.hpp"

namespace kestrin {

class LevelSource;

/// Turns a level's painted layers into its cells and its picture, always at map scale 1.
/// The symbols `MapLegend` and `TerrainType` must be in a loaded library.
Result<MapData> generateMap(const LevelSource& source);

} // namespace kestrin
