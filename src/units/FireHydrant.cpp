/*
 * Halves the artwork's scale on reset and, if the hydrant is placed, rewrites the cell beneath it
 * as stateless shallow water.
 */
#include "units/FireHydrant.hpp"

#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {

void FireHydrant::reset() {
    kestrin::tweens().set(*img, {{"scale", 0.5}});
    if (TerrainCell* cell = cellUnderUnit(); cell && isPlaced()) {
        cell->type = TerrainType::WaterShallow;
        cell->state = CellState::None;
    }
    Unit::reset();
}

} // namespace kestrin
