#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"

#include <memory>
#include <vector>

namespace kestrin {

class Bitmap;
class Canvas;
class DisplayObject;
struct Figure;
struct PathStep;

struct GradientStop {
    /// From 0 to 1 along the gradient.
    double offset = 0;
    Color color = 0;
    double alpha = 1;

    bool operator==(const GradientStop&) const = default;
};

/// A recorded vector drawing. Outlines of one fill that overlap cancel each other (even-odd).
/// Clearing it and drawing the same again causes no repaint, and a change repaints only the figures that differ, with
/// the strokes that it splits or joins.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();

    void clear();

    /// Strokes what is drawn from here on, with round caps and joins. A thickness of 0 is a hairline.
    void lineStyle(double thickness, Color color = 0, double alpha = 1, bool pixelHinting = false);
    void noLine();

    void beginFill(Color color, double alpha = 1);
    void beginGradientFill(std::vector<GradientStop> stops, Point from, Point to);
    void beginBitmapFill(std::shared_ptr<const Bitmap> bitmap, const Matrix& placement = {}, bool repeat = true);
    void endFill();

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control, Point end);
    void drawRect(const Rect& rect);
    void drawRoundRect(const Rect& rect, double radiusX, double radiusY);
    void drawCircle(Point centre, double radius);

    /// Lines count with their thickness.
    Rect bounds() const { return bounds_; }
    /// The same without what is drawn wholly transparent, such as an area that is only there to be hit.
    Rect inkBounds() const { return ink_; }
    /// The part of an area in which something is drawn.
    Rect inkWithin(const Rect& area) const;
    bool covers(Point point) const;
    void paint(Canvas& canvas) const;
    /// Whether the drawing had, before or after the changes last taken, neighbouring lines of one style, which are
    /// stroked in one go. Cairo samples a row of pixels more finely wherever an outline begins or ends in it, and
    /// decides that for the whole row of a stroke; so one of them that changes shades the edges of the others a little
    /// differently, wherever they share its rows.
    bool changesAlongRows() const { return changesAlongRows_; }
    /// Where the drawing differs from what it was at the last call: the figures that differ, and every line of a stroke
    /// that a figure coming or going between two lines that stayed splits or joins.
    std::vector<Rect> takeChangedAreas();

private:
    struct Pen;

    /// `pull` says how far the curve's handles reach towards the corner.
    void addCurve(Point corner, Point end, double pull);
    void add(PathStep step);
    void addToFill(const PathStep& step);
    void addBounds(const Figure& figure);
    void closeFilledOutline();
    void noteChanged();

    DisplayObject& owner_;
    std::unique_ptr<Pen> pen_;
    std::vector<Figure> figures_;
    std::vector<Figure> reported_;
    Rect bounds_;
    Rect ink_;
    bool isChanged_ = false;
    bool changesAlongRows_ = false;
};

} // namespace kestrin
