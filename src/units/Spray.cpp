/*
 * Wets the cells of a disc and remembers them, so that the next spray or a stop can restore them.
 */
#include "units/Spray.hpp"

#include "game/MapRoom.hpp"
#include "units/Disc.hpp"
#include "units/Water.hpp"

namespace kestrin {

void Spray::sprayWater(MapRoom& room, Point point, double radius) {
    constexpr Water hoseWater{.waterIntensity = 1, .overlap = Water::Overlap::Divides};
    // Must run before the loop, because it empties the list that the loop fills.
    stopWater(room);
    for (const auto& entry : Disc(room.terrain, point, Disc::Centre::Containing, radius).cells()) {
        wetTrees_.push_back(room.terrain.ref(&entry.cell));
        hoseWater.spray(room, entry.cell);
    }
}

void Spray::stopWater(MapRoom& room) {
    for (const CellRef& wet : wetTrees_) {
        // References that no longer yield a cell are skipped.
        if (TerrainCell* cell = wet.get())
            reBlitIt(room, *cell);
    }
    wetTrees_.clear();
}

} // namespace kestrin
