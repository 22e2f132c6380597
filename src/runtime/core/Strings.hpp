#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

/// Splits at every separator and keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Piece number `index` of `split(text, separator)`; empty when there are fewer.
std::string pieceOf(std::string_view text, std::string_view separator, std::size_t index);

std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Writes &, <, > and " as entities.
std::string escapeMarkup(std::string_view text);

// All text is UTF-8. These count, cut and convert whole characters.
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Replaces whatever is not valid UTF-8 by the replacement character.
std::string toValidUtf8(std::string_view text);

} // namespace kestrin
