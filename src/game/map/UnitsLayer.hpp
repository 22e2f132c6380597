#pragma once

#include "runtime/display/Container.hpp"

namespace kestrin {

class Unit;

/// The layer of the map that shows the units, and below them their paths, hoses and markers.
class UnitsLayer : public Container {
public:
    /// The units of the current level in the order of their placing, also one that the helicopter has lifted.
    std::vector<Unit*> placed;

    // Display positions, taken at the start of a level, by which units restack themselves.
    int highestUnitDepth = 0;
    int lowestUnitDepth = 0;
    int lowestCivilianDepth = 0;
    int lowestHelicopterDepth = 0;
};

} // namespace kestrin
