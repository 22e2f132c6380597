#include "runtime/core/Strings.hpp"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace kestrin {

namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string adopt(gchar* text) {
    return std::unique_ptr<gchar, decltype(&g_free)>(text, g_free).get();
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string pieceOf(std::string_view text, std::string_view separator, std::size_t index) {
    const auto endOfFirst = [&] { return separator.empty() ? text.npos : text.find(separator); };
    for (; index > 0; --index) {
        const auto end = endOfFirst();
        if (end == text.npos)
            return {};
        text.remove_prefix(end + separator.size());
    }
    return std::string(text.substr(0, endOfFirst()));
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) {
        if (&piece != pieces.data())
            joined += separator;
        joined += piece;
    }
    return joined;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    replaced += text;
    return replaced;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const auto at = text.find(from); at != text.npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

std::string toUpper(std::string_view text) {
    return adopt(g_utf8_strup(toValidUtf8(text).c_str(), -1));
}

std::string toLower(std::string_view text) {
    // Names and tags are nearly always ASCII, and building a page lowers thousands of them.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lowered(text);
        for (char& c : lowered)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return lowered;
    }
    return adopt(g_utf8_strdown(toValidUtf8(text).c_str(), -1));
}

std::string toValidUtf8(std::string_view text) {
    return text.empty() ? std::string() : adopt(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

} // namespace kestrin
