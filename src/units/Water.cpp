#include "units/Water.hpp"

#include "game/MapRoom.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Disc.hpp"

namespace kestrin {

namespace {

/// Not-a-number on ground that cannot burn, which therefore never looks wet.
double effectOn(const Water& water, const TerrainCell& cell) {
    const TerrainTraits& traits = traitsOf(cell.type);
    return traits.isBurnable() ? water.waterIntensity * traits.waterResistance : notANumber;
}

void soak(const Water& water, TerrainCell& cell) {
    ++cell.sharedWaterCounter;
    const int shares = water.overlap == Water::Overlap::Divides ? cell.sharedWaterCounter : 1;
    cell.wetMultiplier = (1 - effectOn(water, cell)) / shares;
}

void showWet(MapRoom& room, const TerrainCell& cell) {
    if (cell.state != CellState::None)
        room.BlitIt(cell);
}

void dryLater(MapRoom& room, TerrainCell& cell, double seconds) {
    // The room outlives its grid, so a cell that is still there vouches for it.
    const auto dry = [&room, wetCell = room.terrain.ref(&cell)] {
        if (wetCell)
            reBlitIt(room, *wetCell.get());
    };
    tweens().delayedCall(seconds, dry, &cell.wetObject);
}

} // namespace

void Water::spray(MapRoom& room, TerrainCell& cell) const {
    soak(*this, cell);
    showWet(room, cell);
}

void Water::drop(MapRoom& room, const Disc& area, double waterEvaporationTime) const {
    for (const Disc::Entry& entry : area.cells()) {
        TerrainCell& cell = entry.cell;
        soak(*this, cell);
        if (cell.isBurning() && Random::current().next() < effectOn(*this, cell))
            room.killTree(cell);
        else
            showWet(room, cell);
        dryLater(room, cell, waterEvaporationTime);
    }
}

void reBlitIt(MapRoom& room, TerrainCell& cell) {
    if (--cell.sharedWaterCounter > 0)
        return;
    cell.wetMultiplier = 1;
    if (cell.isDamaged()) {
        room.BlitIt(cell);
    } else {
        // Forced, because taking a hose in draws the water on a road too.
        room.BlitIt(cell, Look::Blank, true);
    }
}

} // namespace kestrin
