#pragma once

#include "runtime/core/Geometry.hpp"
#include "units/UnitType.hpp"

#include <vector>

namespace kestrin {

struct UnitListEntry {
    UnitType type;
    /// In pixels at map scale 1.
    Point position;
    /// Not-a-number when the entry gives none.
    double rechargeTime;
};

/// Reads a list such as "Hoser:120:85 Bomber:0:0:90" for a map that reaches from (0, 0) to `mapEnd`, in pixels at map
/// scale 1. An entry that makes no sense, or stands off the map, is reported and left out, and one with more fields
/// than its type takes is reported and placed without them. `source`, such as "FILE: the level record NAME", begins
/// each report.
std::vector<UnitListEntry> parseUnitList(std::string_view list, std::string_view source, Point mapEnd);

} // namespace kestrin
