/*
 * Turns a paragraph and its type settings into a Pango layout, and measures the height of fonts.
 * Formats are first completed from the defaults and brought within limits, after which their
 * optional values can be read without a check. The font registry then chooses the face, and each
 * run becomes a set of attributes over its bytes. Paragraph-wide settings such as margins and
 * indent come from the first run alone.
 */
#include "runtime/text/ShapedParagraph.hpp"

#include "runtime/core/Handle.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/text/FontRegistry.hpp"

#include <algorithm>
#include <pango/pangocairo.h>

namespace kestrin {

namespace {

using Context = Handle<PangoContext, g_object_unref>;
using FontDescription = Handle<PangoFontDescription, pango_font_description_free>;

constexpr double largestLength = 2000;
// In Pango's units, 1024 to a pixel, this is 102,400,000, which still fits an int.
constexpr double widestLine = 100'000;

/// The first call starts the font system.
Context makeContext(const std::string& language, bool isHinted) {
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Together with the unrounded glyph positions below, this keeps advances fractional instead of
    // snapping them to whole pixels.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), isHinted ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);

    Context context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context;
}

// The format must have its font, bold and italic set, as the result of formatOf does when the
// defaults are complete.
FontFace faceOf(const TextFormat& format) {
    return FontRegistry::shared().resolve(*format.font, *format.bold, *format.italic);
}

FontDescription describe(const FontFace& face, double size, std::string_view language) {
    // Naming the fallbacks keeps a machine's other fonts, and its locale, from changing the game's looks.
    const std::string families = face.families + ",Noto Sans,Noto Sans Devanagari," +
                                 (language.starts_with("ja") ? "Noto Sans CJK JP" : "Noto Sans CJK SC");
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    // Pango takes weights from 100 to 1000, while a registered face may hold any number.
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(std::clamp(face.weight, 100, 1000)));
    pango_font_description_set_style(description.get(), face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size counts in pixels and not in points, so the screen's resolution has no
    // influence.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return description;
}

/// For a size of one pixel.
FontExtents measure(const FontFace& face) {
    // Measures at 100 pixels and divides again: an ascent of 107 is stored as 1.07.
    constexpr double size = 100;
    const Context context = makeContext("en", false);
    const Handle<PangoFont, g_object_unref> font(
        pango_context_load_font(context.get(), describe(face, size, "").get()));
    // The scaled font belongs to the Pango font and must not be freed here. It is valid only while
    // that font is held.
    cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get())) : nullptr;
    if (!scaled)
        return {1, 0.25};
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled, &extents);
    return {extents.ascent / size, extents.descent / size};
}

/// Spacing would tear the bar that joins the letters of a Devanagari word.
bool allowsLetterSpacing(std::string_view text) {
    // In UTF-8 these two prefixes begin the characters U+0900 to U+097F. A single one of them
    // turns spacing off for its whole run.
    return !contains(text, "\xE0\xA4") && !contains(text, "\xE0\xA5");
}

void setAttributes(PangoLayout* layout, const Paragraph& paragraph, const TypeSettings& settings) {
    const Handle<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    // Pango would otherwise add a hyphen where it breaks inside a word. The attribute keeps its
    // default range, which is the whole text.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    std::size_t begin = 0;
    guint16 serial = 0;
    for (const TextRun& run : paragraph.runs) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(begin);
            attribute->end_index = static_cast<guint>(run.end);
            // The list takes ownership of the attribute, so nothing frees it here.
            pango_attr_list_insert(list.get(), attribute);
        };
        const TextFormat format = settings.formatOf(run);
        // Each run gets its serial number as the red value, so two neighbours never match, even
        // where the 16-bit counter wraps.
        add(pango_attr_font_desc_new(describe(faceOf(format), *format.size, settings.language).get()));
        // We paint the colours ourselves; this one only keeps the glyphs of neighbouring runs apart.
        add(pango_attr_foreground_new(serial++, 0, 0));
        if (*format.letterSpacing != 0 && allowsLetterSpacing(paragraph.text.substr(begin, run.end - begin)))
            add(pango_attr_letter_spacing_new(pango_units_from_double(*format.letterSpacing)));
        // Must come last, since the attributes and the spacing check above need the start of the
        // current run.
        begin = run.end;
    }
    pango_layout_set_attributes(layout, list.get());
}

} // namespace

TextFormat TypeSettings::formatOf(const TextRun& run) const {
    TextFormat format = defaultFormat.overlaidWith(run.format);
    const auto limit = [](std::optional<double>& length, double least) {
        // Written so that NaN, which compares as false, ends up at the least value. The length
        // must be set, as it is read without a check.
        length = *length > least ? std::min(*length, largestLength) : least;
    };
    // The size goes first because the limits below depend on it: at size 12, a letter spacing of
    // -30 becomes -12.
    limit(format.size, 1);
    limit(format.letterSpacing, -*format.size);
    limit(format.leading, -*format.size);
    limit(format.leftMargin, 0);
    limit(format.rightMargin, 0);
    limit(format.indent, 0);
    return format;
}

// The format is made from source and settings, and the layout from settings, so the class has to
// declare them in that order. The first run can be read unchecked because a paragraph always has
// one. The layout holds its own reference to the context, so the temporary handle may go.
ShapedParagraph::ShapedParagraph(Paragraph paragraph, TypeSettings typeSettings)
    : source(std::move(paragraph)), settings(std::move(typeSettings)), format(settings.formatOf(source.runs.front())),
      layout(pango_layout_new(makeContext(settings.language, settings.isHinted).get()), g_object_unref) {
    // Gives a paragraph without text its line height, since no run there covers any bytes.
    pango_layout_set_font_description(layout.get(), describe(faceOf(format), *format.size, settings.language).get());
    pango_layout_set_text(layout.get(), source.text.data(), static_cast<int>(source.text.size()));
    setAttributes(layout.get(), source, settings);
    // Keeps Pango from choosing the base direction by the letters in the text.
    pango_layout_set_auto_dir(layout.get(), false);
    if (settings.wrapWidth) {
        // A wrap width of 100 with margins of 10 and 5 leaves 85. Margins wider than the field
        // leave one pixel, never a negative width, which Pango would take as no wrapping.
        const double width = std::clamp(*settings.wrapWidth - leftMargin() - *format.rightMargin, 1.0, widestLine);
        pango_layout_set_width(layout.get(), pango_units_from_double(width));
        // Breaks between words where possible, and inside a word that is too long for a line.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_indent(layout.get(), pango_units_from_double(*format.indent));
        pango_layout_set_justify(layout.get(), format.align == TextAlign::Justify);
    }
}

double ShapedParagraph::leftMargin() const {
    // A list item is moved in by its font size: with no margin and size 12, its text starts at 12.
    return *format.leftMargin + (source.isListItem ? *format.size : 0);
}

FontExtents fontExtents(const TextFormat& format) {
    // Extents are kept for a size of one pixel, so one measurement serves a face at every size. A
    // face that could not be loaded keeps its substitute values too.
    static std::map<std::tuple<std::string, int, bool>, FontExtents> measured;
    const FontFace face = faceOf(format);
    const auto [entry, isNew] = measured.try_emplace({face.families, face.weight, face.italic});
    if (isNew)
        entry->second = measure(face);
    // Scaled first and rounded after: 1 and 0.25 at size 15 give 15 and 3.75, which becomes 4.
    return {roundHalfUp(entry->second.ascent * *format.size), roundHalfUp(entry->second.descent * *format.size)};
}

} // namespace kestrin
