#pragma once

namespace kestrin {

class Disc;
class MapRoom;
struct TerrainCell;

/// The water of one kind of unit. Every source counts itself into a cell's `sharedWaterCounter`; the last one to come
/// sets the cell's `wetMultiplier`, and the last one to leave dries it.
struct Water {
    /// Whether the multiplier is divided by the number of sources on the cell.
    enum class Overlap { Divides, Ignored };

    double waterIntensity;
    Overlap overlap;

    /// Wets a cell until `reBlitIt` is called for it. It puts out no fire.
    void spray(MapRoom& room, TerrainCell& cell) const;
    /// Puts fires out by chance, and wets the cells for that many seconds.
    void drop(MapRoom& room, const Disc& area, double waterEvaporationTime) const;
};

/// Takes one source's water off a cell.
void reBlitIt(MapRoom& room, TerrainCell& cell);

} // namespace kestrin
