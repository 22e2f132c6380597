#pragma once

#include "runtime/text/TextContent.hpp"
#include "runtime/text/TextField.hpp"

namespace kestrin {

/// Places a text in its field's box, and paints it there. Points and rectangles are in the field's own space.
class TextBox {
public:
    static constexpr double gutter = 2;

    TextContent content;
    std::optional<Color> border;

    bool wordWrap() const { return content.settings().wrapWidth.has_value(); }
    // These return whether they changed anything.
    bool setAutoSize(AutoSize mode);
    bool setWordWrap(bool wrap);
    bool setWidth(double width);
    bool setHeight(double height);

    Point fittedSize() const;
    Rect bounds() const;
    /// Glyphs may hang over the edge, unless the text is too wide for the box and is cut there.
    Rect inkBounds() const;

    /// A pixel wide, and as high as the line.
    Rect caretAt(int position) const;
    int positionNear(Point point) const;
    std::string linkAt(Point point) const;
    /// Scrolls no further than it takes.
    void reveal(int position);

    void paintText(Canvas& canvas) const;
    void paintSelection(Canvas& canvas, int begin, int end) const;
    void paintCaret(Canvas& canvas, int position) const;

private:
    Rect inner() const { return bounds().inflated(-gutter, -gutter); }
    Point scroll() const;
    /// Where the text's top left corner lies.
    Point origin() const;
    double startOf(const TextLine& line) const;
    std::span<const TextLine> shownLines() const;

    double width_ = 100;
    double height_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    Point scroll_;
};

} // namespace kestrin
