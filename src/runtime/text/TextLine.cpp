/*
 * Measures and paints one line that Pango has laid out. The constructor turns its glyph runs into
 * spans with a place, a width and a source run, which link lookup and drawing walk through.
 * Painting goes through a cached raster that is redrawn only when the matrix, apart from its
 * translation, or the covered area changes. Positions here count characters of the whole text
 * while Pango counts bytes of the paragraph, so the methods convert between the two.
 */
#include "runtime/text/TextLine.hpp"

#include "runtime/render/Cairo.hpp"
#include "runtime/render/Canvas.hpp"

#include <algorithm>
#include <pango/pangocairo.h>
#include <utility>

namespace kestrin {

namespace {

/// A line with more pixels than this is rasterised only as far as it shows.
constexpr double largestRaster = 4'000'000;
// Needed beside the pixel count, because a long, low line can stay under that: 20'000 by 100 is
// only 2'000'000 pixels.
constexpr int longestRasterSide = 16'000;
/// The font engine refuses glyphs that are much larger.
constexpr double tallestLine = 20'000;

} // namespace

// Sharing the paragraph keeps the Pango layout alive, which owns the line and the glyphs that are
// pointed to here. The initialiser of end_ calls text(), so paragraph_ and line_ must stay
// declared before it.
TextLine::TextLine(std::shared_ptr<const ShapedParagraph> paragraph, PangoLayoutLine* line, int paragraphBegin,
                   int begin, double top)
    : paragraph_(std::move(paragraph)), line_(line), paragraphBegin_(paragraphBegin), begin_(begin),
      end_(begin + textLength(text())), top_(top) {
    // An empty line has no runs to measure, but still needs a height for the caret and for the
    // lines below.
    if (!line->runs)
        extents_ = fontExtents(paragraph_->format);
    for (const GSList* node = line->runs; node; node = node->next) {
        auto* glyphs = static_cast<PangoGlyphItem*>(node->data);
        const TextRun& run = paragraph_->source.runAt(glyphs->item->offset);
        // Pango lists the runs from left to right, so the width summed up so far is where the next
        // span starts.
        spans_.push_back({glyphs, width_, pango_units_to_double(pango_glyph_string_get_width(glyphs->glyphs)), &run});
        width_ += spans_.back().width;

        const FontExtents own = fontExtents(paragraph_->settings.formatOf(run));
        // Ascent and descent are maximised apart, since the runs share a baseline and the tallest
        // need not be the deepest.
        extents_ = {std::max(extents_.ascent, own.ascent), std::max(extents_.descent, own.descent)};
    }
}

std::string_view TextLine::text() const {
    return std::string_view(paragraph_->source.text).substr(line_->start_index, line_->length);
}

// If "one two" wraps behind the blank, the first line runs from 0 to 4 but its last position is 3,
// as 4 is the start of the second line.
int TextLine::lastPosition() const {
    const bool wraps = std::cmp_less(line_->start_index + line_->length, paragraph_->source.text.size());
    return wraps ? end_ - 1 : end_;
}

double TextLine::leftInset() const {
    return paragraph_->leftMargin() + (isFirstOfParagraph() ? *paragraph_->format.indent : 0);
}

double TextLine::outerWidth() const {
    return leftInset() + width_ + *paragraph_->format.rightMargin;
}

// With a box of 100 and an outer width of 60, a centred line moves by 20 and a right-aligned one
// by 40. A line wider than the box has no spare room and starts at its left inset.
double TextLine::startIn(double boxWidth) const {
    const double spare = std::max(boxWidth - outerWidth(), 0.0);
    const TextAlign align = *paragraph_->format.align;
    return leftInset() + (align == TextAlign::Center ? spare / 2 : align == TextAlign::Right ? spare : 0);
}

double TextLine::xOf(int position) const {
    int x = 0;
    // Characters may take several bytes, so the offset within the line is converted before the
    // line's own byte index is added.
    const auto byte = line_->start_index + byteOffset(text(), position - begin_);
    pango_layout_line_index_to_x(line_, static_cast<int>(byte), false, &x);
    return pango_units_to_double(x);
}

int TextLine::positionNear(double x) const {
    if (x >= width_)
        return lastPosition();
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line_, pango_units_from_double(std::max(x, 0.0)), &byte, &trailing);
    // `trailing` is above 0 when x lies in the far half of a cluster, which puts the caret behind
    // it. On the last cluster of a wrapped line that would be the next line's start, hence the
    // limit.
    return std::min(begin_ + textLength(text().substr(0, byte - line_->start_index)) + trailing, lastPosition());
}

std::string TextLine::linkAt(double x) const {
    for (const Span& span : spans_) {
        if (x >= span.x && x < span.x + span.width)
            return span.run->link;
    }
    return {};
}

// Glyphs can reach beyond their advance widths and font extents, so a margin of one line height is
// added at the sides and a quarter of it above and below.
Rect TextLine::inkBounds() const {
    const double height = extents_.ascent + extents_.descent;
    return Rect{0, -extents_.ascent, width_, height}.inflated(height, height / 4);
}

void TextLine::paint(Canvas& canvas, Point startOfBaseline) const {
    Matrix matrix = canvas.matrix();
    // A baseline on the edge of a pixel is sharp, and lets a moved line keep its raster.
    const Point origin = matrix.apply(startOfBaseline);
    // The clamp keeps far-off places within the range of int.
    const int x = roundToInt(std::clamp(origin.x, -1e8, 1e8));
    const int y = roundToInt(std::clamp(origin.y, -1e8, 1e8));
    // Without its translation the matrix stays equal while the line moves, and so does the area,
    // which is then relative to the start of the baseline.
    matrix.tx = matrix.ty = 0;
    const double height = std::hypot(matrix.c, matrix.d) * (bottom() - top_);
    if (spans_.empty() || !matrix.inverted() || height > tallestLine)
        return;

    cairo_t* context = canvas.context();
    cairo_save(context);
    cairo_identity_matrix(context);
    PixelRect area = PixelRect::around(matrix.bounds(inkBounds())).inflated(1, 1);
    const PixelRect shown = area.intersected(PixelRect::around(canvas.visibleArea()).translated(-x, -y));
    // The product is taken in double because it could overflow an int. Once the area is cut to
    // what shows, moving the line can change it and force a new raster.
    if (double(area.width) * area.height > largestRaster || std::max(area.width, area.height) > longestRasterSide)
        area = shown;
    if (!shown.isEmpty()) {
        if (!raster_.surface || raster_.matrix != matrix || raster_.area != area)
            raster_ = rasterize(matrix, area);
        cairo_set_source_surface(context, raster_.surface.get(), x + area.x, y + area.y);
        cairo_paint(context);
    }
    cairo_restore(context);
}

TextLine::Raster TextLine::rasterize(const Matrix& matrix, const PixelRect& area) const {
    Raster raster{matrix, area};
    raster.surface = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height), cairo_surface_destroy};
    const CairoContext context(cairo_create(raster.surface.get()));
    // Moves the area's corner to pixel 0, 0: an area that begins at -5, -20 puts the start of the
    // baseline at 5, 20.
    const cairo_matrix_t placement{matrix.a, matrix.b, matrix.c, matrix.d, double(-area.x), double(-area.y)};
    cairo_set_matrix(context.get(), &placement);
    draw(context.get());
    return raster;
}

void TextLine::draw(cairo_t* context) const {
    if (paragraph_->source.isListItem && isFirstOfParagraph()) {
        const double size = *paragraph_->format.size;
        setSourceColor(context, *paragraph_->format.color);
        // The bullet hangs to the left of the line's start: at size 20 its centre is 12 pixels
        // left and 6.6 above the baseline, with a radius of 2.8.
        cairo_arc(context, -0.6 * size, -0.33 * size, 0.14 * size, 0, 2 * std::numbers::pi);
        cairo_fill(context);
    }
    for (const Span& span : spans_) {
        const TextFormat format = paragraph_->settings.formatOf(*span.run);
        setSourceColor(context, *format.color);
        // Outlines, because Cairo puts its ready-made glyphs on whole pixels, which spoils the spacing of small text.
        cairo_move_to(context, span.x, 0);
        pango_cairo_glyph_string_path(context, span.glyphs->item->analysis.font, span.glyphs->glyphs);
        cairo_fill(context);
        if (*format.underline) {
            // Rounding up keeps the underline at least one pixel thick: at size 12 it starts 2
            // below the baseline and is 1 thick, at size 24 it is 3 and 2.
            cairo_rectangle(context, span.x, std::ceil(*format.size / 10), span.width, std::ceil(*format.size / 18));
            cairo_fill(context);
        }
    }
}

} // namespace kestrin
