#pragma once

#include "game/map/CellRef.hpp"
#include "runtime/core/Geometry.hpp"

#include <vector>

namespace kestrin {

class MapRoom;

/// The cells that one hose team is keeping wet.
class Spray {
public:
    /// Gives back the cells of the last spray, and wets those around the point.
    void sprayWater(MapRoom& room, Point point, double radius);
    void stopWater(MapRoom& room);

private:
    std::vector<CellRef> wetTrees_;
};

} // namespace kestrin
