#pragma once

#include "runtime/text/TextFormat.hpp"

#include <string_view>
#include <vector>

namespace kestrin {

struct TextRun {
    /// The byte of the paragraph's text before which the run ends.
    std::size_t end = 0;
    /// What the markup sets; the rest comes from the field.
    TextFormat format;
    std::string link;
};

/// The text between two line breaks.
struct Paragraph {
    std::string text;
    /// Never empty: a paragraph without text still needs a format for its height.
    std::vector<TextRun> runs{TextRun()};
    bool isListItem = false;
    /// A block has ended here, so further text starts a new paragraph.
    bool isClosed = false;

    void append(std::string_view more, const TextFormat& format = {}, const std::string& link = {});
    const TextRun& runAt(std::size_t byte) const;
};

/// Goes on in the last paragraph, and starts a new one at every "\n".
void appendLines(std::vector<Paragraph>& paragraphs, std::string_view text, const TextFormat& format = {},
                 const std::string& link = {});

/// Valid UTF-8 without null characters, in which every line ends in "\n".
std::string normalizeText(std::string_view text);

/// The bytes that the first `characters` of a valid text take up.
std::size_t byteOffset(std::string_view text, int characters);
int textLength(std::string_view text);

} // namespace kestrin
