#include "runtime/display/Graphics.hpp"

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Figure.hpp"

#include <algorithm>
#include <optional>
#include <span>

namespace kestrin {

namespace {

/// Gives a hairline an extent, without which it would count as nothing.
constexpr double hairlineMargin = 1.0 / 64;

bool isFinite(Point point) {
    return std::isfinite(point.x + point.y);
}

/// Unlike Rect::united, this counts the flat box around a horizontal or vertical step.
Rect enclosing(const Rect& one, const Rect& other) {
    const double left = std::min(one.x, other.x);
    const double top = std::min(one.y, other.y);
    return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

bool isStrokedWithNext(const Figure& one, const Figure& next) {
    return std::holds_alternative<LineStyle>(one.style) && one.style == next.style;
}

bool strokesLinesTogether(const std::vector<Figure>& figures) {
    return std::ranges::adjacent_find(figures, isStrokedWithNext) != figures.end();
}

/// Finds the lines that a change leaves alone but strokes in other company: two of them that were stroked apart and
/// now are stroked in one go, or the other way round, are shaded differently where they overlap and in every row in
/// which either begins or ends, however far apart they are. So the whole of the stroke that holds both is painted
/// again.
class Regrouping {
public:
    Regrouping(std::span<const Figure> before, std::span<const Figure> after) : before_(before), after_(after) {}

    /// Takes the figures that are alike before and after, by their places, in the order in which they are drawn.
    void keep(std::size_t before, std::size_t after) {
        // Two that are neighbours both before and after keep their company.
        if (last_ && (before != last_->first + 1 || after != last_->second + 1)) {
            const bool wasTogether = isOneStroke(before_, last_->first, before);
            if (wasTogether && !isOneStroke(after_, last_->second, after))
                addStroke(before_, before, addedBefore_);
            else if (!wasTogether && isOneStroke(after_, last_->second, after))
                addStroke(after_, after, addedAfter_);
        }
        last_ = {before, after};
    }

    std::vector<Rect> takeAreas() { return std::move(areas_); }

private:
    static bool isOneStroke(std::span<const Figure> figures, std::size_t first, std::size_t last) {
        for (std::size_t index = first; index < last; ++index) {
            if (!isStrokedWithNext(figures[index], figures[index + 1]))
                return false;
        }
        return true;
    }

    /// Adds the stroke that the figure at `index` is painted in, unless it is the stroke added last, which ends before
    /// `addedUpTo`; the strokes come in their order.
    void addStroke(std::span<const Figure> figures, std::size_t index, std::size_t& addedUpTo) {
        if (index < addedUpTo)
            return;
        std::size_t first = index;
        while (first > 0 && isStrokedWithNext(figures[first - 1], figures[first]))
            --first;
        for (addedUpTo = first; addedUpTo < figures.size(); ++addedUpTo) {
            areas_.push_back(figures[addedUpTo].bounds);
            if (addedUpTo + 1 == figures.size() || !isStrokedWithNext(figures[addedUpTo], figures[addedUpTo + 1]))
                break;
        }
        ++addedUpTo;
    }

    std::span<const Figure> before_;
    std::span<const Figure> after_;
    std::optional<std::pair<std::size_t, std::size_t>> last_;
    std::size_t addedBefore_ = 0;
    std::size_t addedAfter_ = 0;
    std::vector<Rect> areas_;
};

} // namespace

struct Graphics::Pen {
    Point position;
    bool isLifted = true;
    std::optional<LineStyle> line;
    std::optional<Fill> fill;
    /// The figure that the open fill is being recorded in, once it has an outline.
    std::optional<std::size_t> filledFigure;
    Point outlineStart;
};

Graphics::Graphics(DisplayObject& owner) : owner_(owner), pen_(std::make_unique<Pen>()) {}

Graphics::~Graphics() = default;

void Graphics::clear() {
    *pen_ = {};
    if (figures_.empty())
        return;
    figures_.clear();
    bounds_ = ink_ = {};
    noteChanged();
}

void Graphics::lineStyle(double thickness, Color color, double alpha, bool pixelHinting) {
    if (std::isfinite(thickness))
        pen_->line = LineStyle{std::max(thickness, 0.0), {color, alpha}, pixelHinting};
    else
        noLine();
}

void Graphics::noLine() {
    pen_->line.reset();
}

void Graphics::beginFill(Color color, double alpha) {
    endFill();
    pen_->fill = SolidFill{color, alpha};
}

void Graphics::beginGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
    endFill();
    if (isFinite(from) && isFinite(to))
        pen_->fill = GradientFill{std::move(stops), from, to};
}

void Graphics::beginBitmapFill(std::shared_ptr<const Bitmap> bitmap, const Matrix& placement, bool repeat) {
    endFill();
    if (bitmap)
        pen_->fill = BitmapFill{std::move(bitmap), placement, repeat};
}

void Graphics::endFill() {
    closeFilledOutline();
    pen_->fill.reset();
    pen_->filledFigure.reset();
}

void Graphics::moveTo(Point point) {
    closeFilledOutline();
    if (isFinite(point))
        pen_->position = point;
}

void Graphics::lineTo(Point point) {
    add({pen_->position, point});
}

void Graphics::curveTo(Point control, Point end) {
    addCurve(control, end, 2.0 / 3);
}

void Graphics::drawRect(const Rect& rect) {
    if (!isFinite({rect.right(), rect.bottom()}))
        return;
    moveTo({rect.x, rect.y});
    lineTo({rect.right(), rect.y});
    lineTo({rect.right(), rect.bottom()});
    lineTo({rect.x, rect.bottom()});
    lineTo({rect.x, rect.y});
}

void Graphics::drawRoundRect(const Rect& rect, double radiusX, double radiusY) {
    if (rect.isEmpty() || !(radiusX > 0 && radiusY > 0) || !isFinite({rect.right(), rect.bottom()}))
        return drawRect(rect);
    const Point across{std::min(radiusX, rect.width / 2), 0};
    const Point down{0, std::min(radiusY, rect.height / 2)};
    const auto roundCorner = [&](Point start, Point corner, Point end) {
        constexpr double quarterEllipse = 0.5522847498;
        if (distance(start, pen_->position) > 1e-9)
            lineTo(start);
        addCurve(corner, end, quarterEllipse);
    };
    const Point topLeft{rect.x, rect.y};
    const Point topRight{rect.right(), rect.y};
    const Point bottomRight{rect.right(), rect.bottom()};
    const Point bottomLeft{rect.x, rect.bottom()};
    moveTo(topLeft + across);
    roundCorner(topRight - across, topRight, topRight + down);
    roundCorner(bottomRight - down, bottomRight, bottomRight - across);
    roundCorner(bottomLeft + across, bottomLeft, bottomLeft - down);
    roundCorner(topLeft + down, topLeft, topLeft + across);
}

void Graphics::drawCircle(Point centre, double radius) {
    radius = std::abs(radius);
    drawRoundRect(Rect{centre.x, centre.y, 0, 0}.inflated(radius, radius), radius, radius);
}

Rect Graphics::inkWithin(const Rect& area) const {
    Rect ink;
    for (const Figure& figure : figures_) {
        if (figure.isVisible())
            ink = ink.united(figure.bounds.intersected(area));
    }
    return ink;
}

bool Graphics::covers(Point point) const {
    return bounds_.contains(point) &&
           std::ranges::any_of(figures_, [&](const Figure& figure) { return figure.covers(point); });
}

void Graphics::paint(Canvas& canvas) const {
    paintFigures(canvas, figures_);
}

std::vector<Rect> Graphics::takeChangedAreas() {
    if (!std::exchange(isChanged_, false))
        return {};
    // With the common end set aside, figures dropped from the front no longer put the rest out of step.
    const auto [oldEnd, newEnd] =
        std::mismatch(reported_.rbegin(), reported_.rend(), figures_.rbegin(), figures_.rend());
    const std::span<const Figure> before(reported_.begin(), oldEnd.base());
    const std::span<const Figure> after(figures_.begin(), newEnd.base());

    changesAlongRows_ = strokesLinesTogether(reported_) || strokesLinesTogether(figures_);
    std::optional<Regrouping> regrouping;
    if (changesAlongRows_)
        regrouping.emplace(reported_, figures_);
    std::vector<Rect> areas;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        const bool isBefore = index < before.size();
        const bool isAfter = index < after.size();
        if (isBefore && isAfter && before[index] == after[index]) {
            if (regrouping)
                regrouping->keep(index, index);
            continue;
        }
        if (isBefore)
            areas.push_back(before[index].bounds);
        if (isAfter)
            areas.push_back(after[index].bounds);
    }
    if (regrouping) {
        // Further on, the common end keeps its company.
        if (before.size() < reported_.size())
            regrouping->keep(before.size(), after.size());
        std::ranges::move(regrouping->takeAreas(), std::back_inserter(areas));
    }
    reported_ = figures_;
    return areas;
}

void Graphics::addCurve(Point corner, Point end, double pull) {
    const Point start = pen_->position;
    if (isFinite(corner))
        add({start, end, std::pair(start + (corner - start) * pull, end + (corner - end) * pull)});
}

void Graphics::add(PathStep step) {
    if (!isFinite(step.to))
        return;
    step.startsOutline = std::exchange(pen_->isLifted, false);
    if (step.startsOutline)
        pen_->outlineStart = step.from;
    pen_->position = step.to;
    if (pen_->fill)
        addToFill(step);
    // Every step of a line is a figure of its own, so that lengthening a long line repaints only its end.
    if (const auto& line = pen_->line) {
        figures_.push_back({*line, {step}, step.bounds(std::max(line->thickness / 2, hairlineMargin))});
        addBounds(figures_.back());
    }
    noteChanged();
}

void Graphics::addToFill(const PathStep& step) {
    if (!pen_->filledFigure) {
        pen_->filledFigure = figures_.size();
        figures_.push_back({*pen_->fill, {}, step.bounds(0)});
    }
    Figure& figure = figures_[*pen_->filledFigure];
    figure.path.push_back(step);
    figure.bounds = enclosing(figure.bounds, step.bounds(0));
    addBounds(figure);
}

void Graphics::addBounds(const Figure& figure) {
    bounds_ = bounds_.united(figure.bounds);
    if (figure.isVisible())
        ink_ = ink_.united(figure.bounds);
}

void Graphics::closeFilledOutline() {
    if (pen_->fill && !pen_->isLifted && pen_->position != pen_->outlineStart)
        lineTo(pen_->outlineStart);
    pen_->isLifted = true;
}

void Graphics::noteChanged() {
    isChanged_ = true;
    owner_.invalidateBounds();
}

} // namespace kestrin
