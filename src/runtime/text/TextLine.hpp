#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/text/ShapedParagraph.hpp"

struct _cairo;
struct _cairo_surface;
struct _PangoGlyphItem;
struct _PangoLayoutLine;

namespace kestrin {

class Canvas;

/// One line of a shaped paragraph. Its x runs from the start of the line, and its positions count the characters of
/// the whole text.
class TextLine {
public:
    TextLine(std::shared_ptr<const ShapedParagraph> paragraph, _PangoLayoutLine* line, int paragraphBegin, int begin,
             double top);

    const ShapedParagraph& paragraph() const { return *paragraph_; }
    int paragraphBegin() const { return paragraphBegin_; }
    int begin() const { return begin_; }
    int end() const { return end_; }
    /// The last position that belongs to this line: where it wraps, its end is the start of the next.
    int lastPosition() const;

    double top() const { return top_; }
    double baseline() const { return top_ + extents_.ascent; }
    double bottom() const { return baseline() + extents_.descent; }
    /// Margins included.
    double outerWidth() const;
    /// Where the line starts once it is aligned in a box of that width.
    double startIn(double boxWidth) const;

    double xOf(int position) const;
    int positionNear(double x) const;
    std::string linkAt(double x) const;

    void paint(Canvas& canvas, Point startOfBaseline) const;

private:
    struct Span {
        _PangoGlyphItem* glyphs;
        double x;
        double width;
        const TextRun* run;
    };

    /// The line as it was last painted, good for as long as it is only moved.
    struct Raster {
        Matrix matrix;
        PixelRect area;
        std::shared_ptr<_cairo_surface> surface;
    };

    bool isFirstOfParagraph() const { return begin_ == paragraphBegin_; }
    double leftInset() const;
    std::string_view text() const;
    Rect inkBounds() const;
    Raster rasterize(const Matrix& matrix, const PixelRect& area) const;
    void draw(_cairo* context) const;

    std::shared_ptr<const ShapedParagraph> paragraph_;
    _PangoLayoutLine* line_;
    std::vector<Span> spans_;
    int paragraphBegin_;
    int begin_;
    int end_;
    double top_;
    double width_ = 0;
    FontExtents extents_;
    mutable Raster raster_;
};

} // namespace kestrin
