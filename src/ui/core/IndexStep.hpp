#pragma once

#include <optional>
#include <string_view>

namespace kestrin {

/// Where a step leads among `count` items: "++" and "--" stop at the ends, "+++" and "---" go round.
/// Nothing for any other action, and for a step that cannot be taken.
std::optional<double> stepIndex(std::string_view action, double current, int count);

/// The slot that an index names; -1 for one that is no whole number.
int slotNumber(double index);

} // namespace kestrin
