/*
 * Turns recorded figures into cairo paths, paints them, and answers geometric questions about
 * them. Painting goes through the figures in drawing order: a fill is traced, given its source and
 * painted at once, while line figures gather in the context's current path until a run of equal
 * style ends and is stroked. Hit tests trace the same path into a scratch context instead. The
 * bounds worked out per step are what both painting and hit testing consult first, so they must
 * enclose the whole figure.
 */
#include "runtime/display/Figure.hpp"

#include "runtime/render/Cairo.hpp"
#include "runtime/render/Canvas.hpp"

#include <algorithm>

namespace kestrin {

namespace {

void addStop(cairo_pattern_t* pattern, const GradientStop& stop) {
    const auto [red, green, blue] = channelsOf(stop.color);
    cairo_pattern_add_color_stop_rgba(pattern, toFraction(stop.offset), red, green, blue, toFraction(stop.alpha));
}

void setSource(cairo_t* context, const SolidFill& fill) {
    setSourceColor(context, fill.color, toFraction(fill.alpha));
}

void setSource(cairo_t* context, const GradientFill& fill) {
    const CairoPattern pattern(cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y));
    for (const GradientStop& stop : fill.stops)
        addStop(pattern.get(), stop);
    // The context takes its own reference, so the pattern outlives the local owner.
    cairo_set_source(context, pattern.get());
}

void setSource(cairo_t* context, const BitmapFill& fill) {
    const CairoPattern pattern(cairo_pattern_create_for_surface(surfaceOf(*fill.bitmap).get()));
    // Cairo wants the mapping from figure space to bitmap space, the reverse of the placement:
    // with a placement that doubles the size, a point at 10 reads the bitmap at 5. A placement
    // without an inverse falls back to the identity.
    const cairo_matrix_t toBitmap = toCairo(fill.placement.inverted().value_or(Matrix{}));
    cairo_pattern_set_matrix(pattern.get(), &toBitmap);
    cairo_pattern_set_extend(pattern.get(), fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_set_source(context, pattern.get());
}

/// Adds the path to the context's, with every point passed through `adjust`.
template <class Adjust = std::identity>
void trace(cairo_t* context, const std::vector<PathStep>& path, Adjust adjust = {}) {
    for (const PathStep& step : path) {
        const Point from = adjust(step.from);
        const Point to = adjust(step.to);
        if (step.startsOutline || &step == &path.front())
            cairo_move_to(context, from.x, from.y);
        if (step.controls) {
            // Each control point moves by as much as its end of the curve did, which keeps the
            // tangents there when the ends are snapped to pixels.
            const Point first = step.controls->first + from - step.from;
            const Point second = step.controls->second + to - step.to;
            cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
        } else {
            cairo_line_to(context, to.x, to.y);
        }
    }
}

void setLineShape(cairo_t* context, double thickness) {
    cairo_set_line_width(context, thickness);
    // Each figure starts with its own move, so consecutive steps of a line are not joined by
    // cairo; the round caps fill the corners between them.
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

// The smaller scale decides: thickness 1 under scales of 3 and 0.5 gives 0.5, which stroke()
// widens to a hairline.
double thicknessInPixels(const LineStyle& line, const Matrix& matrix) {
    return line.thickness * std::min(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

void traceLine(const Canvas& canvas, const Figure& figure, const LineStyle& line) {
    if (!line.pixelHinting)
        return trace(canvas.context(), figure.path);
    // A line of odd width is sharp along the middle of pixels, one of even width along their borders.
    const Matrix toPixels = canvas.matrix();
    const Matrix back = toPixels.inverted().value_or(Matrix{});
    // Thickness 3 gives a shift of 0.5 and thickness 2 gives 0; anything that rounds to 0 counts
    // as 1. With 0.5, a coordinate of 10.3 lands on 10.5, with 0 on 10.
    const double shift = std::max(roundToInt(thicknessInPixels(line, toPixels)), 1) % 2 * 0.5;
    trace(canvas.context(), figure.path, [&](Point point) {
        const Point pixel = toPixels.apply(point);
        return back.apply({roundHalfUp(pixel.x - shift) + shift, roundHalfUp(pixel.y - shift) + shift});
    });
}

void stroke(const Canvas& canvas, const LineStyle& line) {
    cairo_t* context = canvas.context();
    const bool isHairline = thicknessInPixels(line, canvas.matrix()) < 1;
    cairo_save(context);
    // Cairo holds the traced path in device coordinates, so dropping the matrix now leaves the
    // line in place and only makes the width below count in pixels.
    if (isHairline)
        cairo_identity_matrix(context);
    setLineShape(context, isHairline ? 1 : line.thickness);
    setSource(context, line.ink);
    cairo_stroke(context);
    cairo_restore(context);
}

void fill(cairo_t* context, const Figure& figure) {
    trace(context, figure.path);
    std::visit([&](const auto& source) { setSource(context, source); }, std::get<Fill>(figure.style));
    // An outline nested in another cuts a hole. covers() has to use the same rule, or holes would
    // be hit.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context);
}

Point pointOnCurve(const PathStep& step, double t) {
    const double s = 1 - t;
    return step.from * (s * s * s) + step.controls->first * (3 * s * s * t) + step.controls->second * (3 * s * t * t) +
           step.to * (t * t * t);
}

/// Where along a cubic curve one coordinate may turn back. Not every result lies on the curve.
std::array<double, 2> turningPoints(double from, double first, double second, double to) {
    // These are the coefficients of a third of the curve's derivative, a*t*t + b*t + c. For the
    // coordinates 0, 1, 1, 0 they are 0, -2 and 1, so q is 2 and the results are infinity and 0.5,
    // where the curve peaks at 0.75.
    const double a = to - from + 3 * (first - second);
    const double b = 2 * (from - 2 * first + second);
    const double c = first - from;
    // Giving the root the sign of b avoids subtracting nearly equal numbers. A negative
    // discriminant yields NaN.
    const double q = -(b + std::copysign(std::sqrt(b * b - 4 * a * c), b)) / 2;
    return {q / a, c / q};
}

} // namespace

Rect PathStep::bounds(double margin) const {
    Point low = from;
    Point high = from;
    const auto include = [&](Point point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    include(to);
    if (controls) {
        for (const auto axis : {&Point::x, &Point::y}) {
            for (const double t : turningPoints(from.*axis, controls->first.*axis, controls->second.*axis, to.*axis)) {
                // NaN and infinity fail this test too, so curves that never turn need no case of
                // their own. The ends are already included.
                if (t > 1e-6 && t < 1 - 1e-6)
                    include(pointOnCurve(*this, t));
            }
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.inflated(margin, margin);
}

bool Figure::isVisible() const {
    const auto isSeen = [](const SolidFill& solid) { return solid.alpha > 0; };
    if (const auto* line = std::get_if<LineStyle>(&style))
        return isSeen(line->ink);
    // Gradients and bitmaps count as visible without a look at their alpha.
    const auto* solid = std::get_if<SolidFill>(&std::get<Fill>(style));
    return !solid || isSeen(*solid);
}

bool Figure::covers(Point point) const {
    if (!bounds.contains(point))
        return false;
    // One pixel is enough, because nothing is painted and cairo's hit tests ignore the surface's
    // size.
    std::uint32_t unused = 0;
    const CairoContext context = makeContext({&unused, {0, 0, 1, 1}});
    trace(context.get(), path);
    if (const auto* line = std::get_if<LineStyle>(&style)) {
        setLineShape(context.get(), std::max(line->thickness, 1.0));
        return cairo_in_stroke(context.get(), point.x, point.y);
    }
    cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
    return cairo_in_fill(context.get(), point.x, point.y);
}

void paintFigures(Canvas& canvas, std::span<const Figure> figures) {
    const Rect visible = canvas.visibleArea();
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const Figure& figure = figures[index];
        const bool isVisible = !figure.bounds.intersected(visible).isEmpty();
        const auto* line = std::get_if<LineStyle>(&figure.style);
        if (!line) {
            if (isVisible)
                fill(canvas.context(), figure);
            continue;
        }
        // A culled line adds nothing to the path, but the end of its run must still be stroked for
        // the neighbours traced before it. Stroking also empties the path, so a following fill
        // starts afresh.
        if (isVisible)
            traceLine(canvas, figure, *line);
        // Neighbours of one style are stroked in one go, so that their joints are not painted twice.
        if (index + 1 == figures.size() || figures[index + 1].style != figure.style)
            stroke(canvas, *line);
    }
}

} // namespace kestrin
