/*
 * Stacks the lines of shaped paragraphs, and tells which line holds a position or a height and how
 * far a caret step, a backspace or a word reaches. Lines are found by binary search, which relies
 * on add() appending them in rising order; the steps then read Pango's attributes for the places
 * between characters.
 */
#include "runtime/text/TextLayout.hpp"

#include <algorithm>
#include <pango/pango.h>

namespace kestrin {

namespace {

/// What Unicode says about the place between two characters.
const PangoLogAttr& boundary(const TextLayout& layout, int position) {
    const TextLine& line = layout.lineOf(position);
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(line.paragraph().layout.get(), &count);
    // Pango counts from the start of the paragraph and gives one entry more than there are
    // characters, so the paragraph's end has its own.
    return attributes[std::clamp(position - line.paragraphBegin(), 0, count - 1)];
}

/// The first position from `position` on that passes the test, else the end of the text.
template <class Test>
int seek(const TextLayout& layout, int position, int direction, Test test) {
    const int length = layout.lines().back().end();
    // Both ends of the text stop the search untested, and a start beyond them, such as -1, is
    // clamped.
    while (position > 0 && position < length && !test(boundary(layout, position)))
        position += direction;
    return std::clamp(position, 0, length);
}

} // namespace

void TextLayout::add(const Paragraph& paragraph, const TypeSettings& settings) {
    const auto shaped = std::make_shared<const ShapedParagraph>(paragraph, settings);
    // The 1 stands for the line break: after "abc", which ends at 3, the next paragraph begins at
    // 4.
    const int paragraphBegin = lines_.empty() ? 0 : lines_.back().end() + 1;
    int begin = paragraphBegin;
    for (const GSList* node = pango_layout_get_lines_readonly(shaped->layout.get()); node; node = node->next) {
        // The gap above a line is the leading of the paragraph that the line before it belongs to;
        // the very first line has none.
        const double top = lines_.empty() ? 0 : height() + *lines_.back().paragraph().format.leading;
        const TextLine& line =
            lines_.emplace_back(shaped, static_cast<PangoLayoutLine*>(node->data), paragraphBegin, begin, top);
        width_ = std::max(width_, line.outerWidth());
        begin = line.end();
    }
}

// Leaving the first line out of the search means there is always a line before the result. With
// lines that begin at 0, 4 and 9, position 4 gives the second, -3 the first and 50 the last.
const TextLine& TextLayout::lineOf(int position) const {
    return *std::prev(std::ranges::upper_bound(lines_.begin() + 1, lines_.end(), position, {}, &TextLine::begin));
}

const TextLine& TextLayout::lineAt(double y) const {
    return *std::prev(std::ranges::upper_bound(lines_.begin() + 1, lines_.end(), y, {}, &TextLine::top));
}

// In "one two", word steps go forwards from 0 to 3 and then 7, and backwards from 7 to 4 and then
// 0.
int TextLayout::step(int position, int direction, TextStep unit) const {
    return seek(*this, position + direction, direction, [&](const PangoLogAttr& place) -> bool {
        if (unit == TextStep::Character)
            return place.is_cursor_position;
        return direction > 0 ? place.is_word_end : place.is_word_start;
    });
}

int TextLayout::backspaceStart(int position) const {
    if (boundary(*this, position).backspace_deletes_character)
        return std::max(position - 1, 0);
    return step(position, -1, TextStep::Character);
}

std::pair<int, int> TextLayout::wordAround(int position) const {
    const auto isEdge = [](const PangoLogAttr& place) -> bool { return place.is_word_boundary; };
    // Behind the last character the search starts on that character, so the last word is found.
    // The end is sought from begin + 1, since begin is an edge itself. An empty text gives 0 and
    // 0.
    const int begin = seek(*this, std::min(position, lines_.back().end() - 1), -1, isEdge);
    return {begin, seek(*this, begin + 1, 1, isEdge)};
}

} // namespace kestrin
