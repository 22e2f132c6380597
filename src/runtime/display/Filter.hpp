#pragma once

#include "runtime/core/Number.hpp"

#include <variant>
#include <vector>

namespace kestrin {

// Sizes are stage pixels, whatever the object's scale. A blur is the width of a box; `quality` counts its passes.

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

struct DropShadowFilter {
    double blurX = 4;
    double blurY = 4;
    double distance = 4;
    double alpha = 1;
    double angle = 45;
    Color color = 0x000000;
    double strength = 1;
    int quality = 1;
    bool inner = false;

    bool operator==(const DropShadowFilter&) const = default;
};

struct GlowFilter {
    Color color = 0xFF0000;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    double alpha = 1;
    int quality = 1;
    bool inner = false;

    bool operator==(const GlowFilter&) const = default;
};

/// Lights the inner edges that face the light and shades the opposite ones.
struct BevelFilter {
    double blurX = 4;
    double blurY = 4;
    double distance = 4;
    double angle = 45;
    double strength = 1;
    Color highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    Color shadowColor = 0x000000;
    double shadowAlpha = 1;
    int quality = 1;

    bool operator==(const BevelFilter&) const = default;
};

using Filter = std::variant<BlurFilter, DropShadowFilter, GlowFilter, BevelFilter>;
/// Applied in order, each to the result of the one before.
using Filters = std::vector<Filter>;

} // namespace kestrin
