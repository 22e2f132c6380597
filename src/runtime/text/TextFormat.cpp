/*
 * Supplies the base format, in which every member is set, and the merge that lays a partial format
 * over another. Any chain of overlays that starts from a full format stays full, which lets the
 * line code dereference members unchecked.
 */
#include "runtime/text/TextFormat.hpp"

namespace kestrin {

const TextFormat& TextFormat::standard() {
    static const TextFormat format{.font = "_sans",
                                   .size = 12,
                                   .color = 0x000000,
                                   .bold = false,
                                   .italic = false,
                                   .underline = false,
                                   .letterSpacing = 0,
                                   .align = TextAlign::Left,
                                   .leading = 0,
                                   .leftMargin = 0,
                                   .rightMargin = 0,
                                   .indent = 0};
    return format;
}

TextFormat TextFormat::overlaidWith(const TextFormat& inner) const {
    TextFormat result = *this;
    const auto take = [&](auto... members) {
        ((inner.*members ? void(result.*members = inner.*members) : void()), ...);
    };
    // The members differ in type, hence the generic pack. A member added to the struct must be
    // added here too, or what `inner` sets for it is ignored.
    take(&TextFormat::font, &TextFormat::size, &TextFormat::color, &TextFormat::bold, &TextFormat::italic,
         &TextFormat::underline, &TextFormat::letterSpacing, &TextFormat::align, &TextFormat::leading,
         &TextFormat::leftMargin, &TextFormat::rightMargin, &TextFormat::indent);
    return result;
}

} // namespace kestrin
