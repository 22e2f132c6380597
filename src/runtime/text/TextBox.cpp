#include "runtime/text/TextBox.hpp"

#include "runtime/render/Cairo.hpp"
#include "runtime/render/Canvas.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

constexpr Color selectionColor = 0x3D8BFF;
constexpr double selectionAlpha = 0.45;

void addRect(const Canvas& canvas, const Rect& rect) {
    cairo_rectangle(canvas.context(), rect.x, rect.y, rect.width, rect.height);
}

/// Limits painting for as long as it lives.
class ClipScope {
public:
    ClipScope(const Canvas& canvas, const Rect& area) : context_(canvas.context()) {
        cairo_save(context_);
        // On whole pixels, so that no glyph gets a half-covered edge.
        const Rect pixels = PixelRect::around(canvas.matrix().bounds(area)).toRect();
        cairo_matrix_t matrix;
        cairo_get_matrix(context_, &matrix);
        if (matrix.xy == 0 && matrix.yx == 0) {
            cairo_identity_matrix(context_);
            addRect(canvas, pixels);
            cairo_set_matrix(context_, &matrix);
        } else {
            addRect(canvas, area);
        }
        cairo_clip(context_);
    }

    ClipScope(const ClipScope&) = delete;
    ~ClipScope() { cairo_restore(context_); }

private:
    cairo_t* context_;
};

} // namespace

bool TextBox::setAutoSize(AutoSize mode) {
    if (mode == autoSize_)
        return false;
    if (mode == AutoSize::None) {
        const Point fitted = fittedSize();
        width_ = fitted.x;
        height_ = fitted.y;
    }
    autoSize_ = mode;
    return true;
}

bool TextBox::setWordWrap(bool wrap) {
    return content.change(&TypeSettings::wrapWidth, wrap ? std::optional(width_ - 2 * gutter) : std::nullopt);
}

bool TextBox::setWidth(double width) {
    if (!std::isfinite(width) || width < 0 || std::exchange(width_, width) == width)
        return false;
    setWordWrap(wordWrap());
    return true;
}

bool TextBox::setHeight(double height) {
    return std::isfinite(height) && height >= 0 && std::exchange(height_, height) != height;
}

Point TextBox::fittedSize() const {
    const TextLayout& layout = content.layout();
    return {wordWrap() ? width_ : std::ceil(layout.width()) + 2 * gutter, layout.height() + 2 * gutter};
}

Rect TextBox::bounds() const {
    if (autoSize_ == AutoSize::None)
        return {0, 0, width_, height_};
    const auto [width, height] = fittedSize();
    const double share = autoSize_ == AutoSize::Center ? 0.5 : autoSize_ == AutoSize::Right ? 1 : 0;
    return {(width_ - width) * share, 0, width, height};
}

Rect TextBox::inkBounds() const {
    const TextLayout& layout = content.layout();
    const auto heightOf = [](const TextLine& line) { return line.bottom() - line.top(); };
    const double overhang = std::ceil(std::max(heightOf(layout.lines().front()), heightOf(layout.lines().back())) / 3);
    const bool isCut = layout.width() > bounds().width;
    return bounds().inflated(isCut ? 0 : overhang, overhang);
}

Point TextBox::scroll() const {
    const TextLayout& layout = content.layout();
    const Rect room = inner();
    return {std::clamp(layout.width() - room.width, 0.0, scroll_.x),
            layout.height() > room.height ? layout.lineAt(scroll_.y).top() : 0};
}

Point TextBox::origin() const {
    const Rect room = inner();
    return Point{room.x, room.y} - scroll();
}

double TextBox::startOf(const TextLine& line) const {
    return origin().x + line.startIn(inner().width);
}

/// Lines show whole or not at all, and the first always shows.
std::span<const TextLine> TextBox::shownLines() const {
    const TextLayout& layout = content.layout();
    const auto fromFirst = layout.lines().subspan(&layout.lineAt(scroll().y) - layout.lines().data());
    const double limit = bounds().bottom() - origin().y;
    return {fromFirst.begin(),
            std::ranges::upper_bound(fromFirst.begin() + 1, fromFirst.end(), limit, {}, &TextLine::baseline)};
}

Rect TextBox::caretAt(int position) const {
    const TextLine& line = content.layout().lineOf(position);
    return {startOf(line) + line.xOf(position), origin().y + line.top(), 1, line.bottom() - line.top()};
}

int TextBox::positionNear(Point point) const {
    const TextLine& line = content.layout().lineAt(point.y - origin().y);
    return line.positionNear(point.x - startOf(line));
}

std::string TextBox::linkAt(Point point) const {
    const double y = point.y - origin().y;
    const TextLine& line = content.layout().lineAt(y);
    return y <= line.bottom() + gutter ? line.linkAt(point.x - startOf(line)) : "";
}

void TextBox::reveal(int position) {
    const Rect room = inner();
    const double caretX = caretAt(position).x;
    scroll_ = scroll();
    scroll_.x = std::max(scroll_.x + std::max(caretX - room.right(), 0.0) - std::max(room.x - caretX, 0.0), 0.0);

    const TextLine& line = content.layout().lineOf(position);
    const TextLine* first = std::min(&content.layout().lineAt(scroll_.y), &line);
    while (first != &line && line.bottom() - first->top() > room.height + gutter)
        ++first;
    scroll_.y = first->top();
}

void TextBox::paintText(Canvas& canvas) const {
    const ClipScope clip(canvas, inkBounds());
    if (border) {
        setSourceColor(canvas.context(), *border);
        addRect(canvas, bounds().inflated(-0.5, -0.5));
        cairo_set_line_width(canvas.context(), 1);
        cairo_stroke(canvas.context());
    }
    const Rect visible = canvas.visibleArea();
    const double y = origin().y;
    for (const TextLine& line : shownLines()) {
        const double reach = line.bottom() - line.top();
        if (y + line.bottom() + reach > visible.y && y + line.top() - reach < visible.bottom())
            line.paint(canvas, {startOf(line), y + line.baseline()});
    }
}

void TextBox::paintSelection(Canvas& canvas, int begin, int end) const {
    const ClipScope clip(canvas, inkBounds());
    for (const TextLine& line : shownLines()) {
        if (end <= line.begin() || begin > line.lastPosition())
            continue;
        const Rect first = caretAt(std::max(begin, line.begin()));
        const double right = startOf(line) + line.xOf(std::min(end, line.end()));
        addRect(canvas, {first.x, first.y, std::max(right - first.x, gutter), first.height});
    }
    setSourceColor(canvas.context(), selectionColor, selectionAlpha);
    cairo_fill(canvas.context());
}

void TextBox::paintCaret(Canvas& canvas, int position) const {
    const ClipScope clip(canvas, inkBounds());
    Rect caret = caretAt(position);
    caret.x = roundHalfUp(caret.x);
    addRect(canvas, caret);
    setSourceColor(canvas.context(), *content.layout().lineOf(position).paragraph().format.color);
    cairo_fill(canvas.context());
}

} // namespace kestrin
