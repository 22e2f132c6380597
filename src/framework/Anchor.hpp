#pragma once

#include "runtime/core/Geometry.hpp"

#include <string_view>

namespace kestrin {

/// Where the corner of an item goes so that it sits at an anchor ("TL" to "BR") of an area; both are given by their
/// sizes. Nothing for an unknown code.
inline std::optional<Point> anchoredPosition(std::string_view code, Point areaSize, Point itemSize) {
    constexpr std::string_view rows = "TMB";
    constexpr std::string_view columns = "LCR";
    if (code.size() != 2 || rows.find(code[0]) == rows.npos || columns.find(code[1]) == columns.npos)
        return std::nullopt;
    const Point slack = areaSize - itemSize;
    return Point{slack.x * 0.5 * double(columns.find(code[1])), slack.y * 0.5 * double(rows.find(code[0]))};
}

} // namespace kestrin
