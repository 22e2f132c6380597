/*
 * Builds paragraphs out of text and formatted runs, and holds the helpers that clean and measure
 * text. Runs lie end to end and store only where they end, so each begins where the one before it
 * stops.
 */
#include "runtime/text/Paragraph.hpp"

#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

void Paragraph::append(std::string_view more, const TextFormat& format, const std::string& link) {
    // The first append replaces the placeholder run, even when it adds no text, so an empty
    // paragraph takes on the given format.
    if (text.empty())
        runs.clear();
    else if (more.empty())
        return;
    if (runs.empty() || runs.back().format != format || runs.back().link != link)
        runs.push_back({0, format, link});
    text += more;
    runs.back().end = text.size();
}

const TextRun& Paragraph::runAt(std::size_t byte) const {
    // Finds the first run that ends after the byte. With ends 2 and 3, byte 1 is in the first run
    // and byte 2 in the second; byte 3 falls back to the last.
    const auto found = std::ranges::upper_bound(runs, byte, {}, &TextRun::end);
    return found == runs.end() ? runs.back() : *found;
}

void appendLines(std::vector<Paragraph>& paragraphs, std::string_view text, const TextFormat& format,
                 const std::string& link) {
    const std::vector<std::string> lines = split(text, "\n");
    for (std::size_t index = 0; index < lines.size(); ++index)
        (index == 0 ? paragraphs.back() : paragraphs.emplace_back()).append(lines[index], format, link);
}

std::string normalizeText(std::string_view text) {
    // Pairs must go first, or each "\r\n" would become two line breaks.
    std::string result = replaceAll(text, "\r\n", "\n");
    std::ranges::replace(result, '\r', '\n');
    std::erase(result, '\0');
    return replaceAll(replaceAll(toValidUtf8(result), "\u2028", "\n"), "\u2029", "\n");
}

std::size_t byteOffset(std::string_view text, int characters) {
    return firstCharacters(text, std::max(characters, 0)).size();
}

int textLength(std::string_view text) {
    return static_cast<int>(characterCount(text));
}

} // namespace kestrin
