#pragma once

#include "runtime/core/Geometry.hpp"

#include <string_view>

namespace kestrin {

enum class FitMode { ProportionalOutside, ProportionalInside, Stretch, WidthOnly, HeightOnly, None };

/// Takes both spellings, "proportionalInside" and "PROPORTIONAL_INSIDE".
std::optional<FitMode> parseFitMode(std::string_view name);

/// The size that content gets in a box. Sizes are given as points; content without an area keeps its size.
Point fitIntoBox(Point content, Point box, FitMode mode);

} // namespace kestrin
