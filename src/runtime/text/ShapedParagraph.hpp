#pragma once

#include "runtime/text/Paragraph.hpp"

#include <memory>

struct _PangoLayout;

namespace kestrin {

/// What shaping needs to know beyond the paragraph itself.
struct TypeSettings {
    /// Every member is set.
    TextFormat defaultFormat = TextFormat::standard();
    /// Lines wrap at this width, margins included.
    std::optional<double> wrapWidth;
    std::string language;
    bool isHinted = true;

    /// With every member set, and every length in a range that can be drawn.
    TextFormat formatOf(const TextRun& run) const;

    bool operator==(const TypeSettings&) const = default;
};

struct FontExtents {
    double ascent = 0;
    double descent = 0;
};

/// A paragraph, shaped and broken into lines. Its measures do not depend on the scale at which it is drawn.
struct ShapedParagraph {
    Paragraph source;
    TypeSettings settings;
    /// That of the first character.
    TextFormat format;
    std::shared_ptr<_PangoLayout> layout;

    ShapedParagraph(Paragraph paragraph, TypeSettings typeSettings);

    /// Room for a list item's bullet included.
    double leftMargin() const;
};

/// Those of the format's own font, so that a line is as high in Chinese or Hindi as in English. In whole pixels.
FontExtents fontExtents(const TextFormat& format);

} // namespace kestrin
