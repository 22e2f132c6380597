#pragma once

#include "runtime/display/Graphics.hpp"

#include <span>
#include <variant>

namespace kestrin {

struct GradientFill {
    std::vector<GradientStop> stops;
    Point from;
    Point to;

    bool operator==(const GradientFill&) const = default;
};

struct BitmapFill {
    std::shared_ptr<const Bitmap> bitmap;
    Matrix placement;
    bool repeat = true;

    bool operator==(const BitmapFill&) const = default;
};

struct SolidFill {
    Color color = 0;
    double alpha = 1;

    bool operator==(const SolidFill&) const = default;
};

using Fill = std::variant<SolidFill, GradientFill, BitmapFill>;

struct LineStyle {
    double thickness = 0;
    SolidFill ink;
    bool pixelHinting = false;

    bool operator==(const LineStyle&) const = default;
};

/// A straight line or a cubic curve.
struct PathStep {
    Point from;
    Point to;
    std::optional<std::pair<Point, Point>> controls;
    /// A new outline begins here even if the last one ended at this very point.
    bool startsOutline = false;

    Rect bounds(double margin) const;
    bool operator==(const PathStep&) const = default;
};

/// A piece of a vector drawing, either filled or stroked: the unit in which drawings are compared, culled and hit.
struct Figure {
    std::variant<Fill, LineStyle> style;
    std::vector<PathStep> path;
    Rect bounds;

    bool covers(Point point) const;
    /// False for a fill or line that is wholly transparent, which can still be hit.
    bool isVisible() const;
    bool operator==(const Figure&) const = default;
};

void paintFigures(Canvas& canvas, std::span<const Figure> figures);

} // namespace kestrin
