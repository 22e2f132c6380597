/*
 * Recognises tags and entities by cutting pieces off the front of a string view. The small helpers
 * shorten the view that they are given, and the order of their calls forms the grammar. What does
 * not parse is left for the caller to treat as plain text.
 */
#include "runtime/text/HtmlTag.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>
#include <glib.h>
#include <map>

namespace kestrin {

namespace {

bool skip(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    if (isThere)
        text.remove_prefix(prefix.size());
    return isThere;
}

void skipBlanks(std::string_view& text) {
    // When only blanks are left the search gives npos, which the minimum turns into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n"), text.size()));
}

std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// Takes nothing unless a letter or underscore comes first, which is how the attribute loop finds
// its end.
std::string takeName(std::string_view& text) {
    if (text.empty() || !(g_ascii_isalpha(text[0]) || text[0] == '_'))
        return {};
    return toLower(takeUntil(text, " \t\n=/<>"));
}

std::string takeValue(std::string_view& text) {
    skipBlanks(text);
    for (const std::string_view quote : {"\"", "'"}) {
        if (skip(text, quote)) {
            // A missing end quote makes the value run to the end of the text, and the tag then
            // fails for want of a ">".
            const std::string_view value = takeUntil(text, quote);
            skip(text, quote);
            return decodeEntities(value);
        }
    }
    // A slash does not end an unquoted value: "<a href=x/>" gives "x/" and a tag that does not
    // close itself.
    return decodeEntities(takeUntil(text, " \t\n<>"));
}

/// Empty for an entity that is not known.
std::string entityText(std::string_view name) {
    static const std::map<std::string_view, std::string_view> named{
        {"lt", "<"},    {"gt", ">"},    {"amp", "&"},    {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"},
        {"ndash", "–"}, {"mdash", "—"}, {"hellip", "…"}, {"copy", "©"},  {"reg", "®"},  {"trade", "™"}};
    if (const auto found = named.find(toLower(name)); found != named.end())
        return std::string(found->second);
    if (!skip(name, "#"))
        return {};
    // The added zero turns "x41" into "0x41", so hexadecimal and decimal entities share one
    // parser.
    const int code = toInt(parseNumber("0" + toLower(name)));
    // Validation turns away surrogates and numbers above 0x10FFFF.
    if (code <= 0 || !g_unichar_validate(code))
        return {};
    char bytes[6];
    // The bytes have no terminator, so the string is built with the length that the conversion
    // returns.
    return std::string(bytes, g_unichar_to_utf8(code, bytes));
}

} // namespace

std::optional<HtmlTag> HtmlTag::take(std::string_view& html) {
    // Work is done on a copy of the view, so a failure halfway leaves the caller's text as it was.
    std::string_view rest = html;
    if (!skip(rest, "<"))
        return std::nullopt;
    HtmlTag tag;
    tag.closes = skip(rest, "/");
    tag.opens = !tag.closes;
    tag.name = takeName(rest);
    while (!tag.name.empty()) {
        skipBlanks(rest);
        std::string name = takeName(rest);
        if (name.empty())
            break;
        skipBlanks(rest);
        // An attribute without "=" is kept with an empty value.
        tag.attributes.emplace_back(std::move(name), skip(rest, "=") ? takeValue(rest) : "");
    }
    tag.closes |= skip(rest, "/");
    if (!skip(rest, ">"))
        return std::nullopt;
    html = rest;
    return tag;
}

std::string HtmlTag::attribute(std::string_view attributeName) const {
    // Of attributes with the same name, the first one counts.
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return {};
}

std::string decodeEntities(std::string_view text) {
    constexpr std::size_t longestEntity = 10;
    std::string result(takeUntil(text, "&"));
    while (skip(text, "&")) {
        // The semicolon must be among the ten characters after "&", so a lone "&" does not search
        // the whole text.
        const auto end = text.substr(0, longestEntity).find(';');
        const std::string decoded = end == std::string_view::npos ? "" : entityText(text.substr(0, end));
        result += decoded.empty() ? "&" : decoded;
        // After an unknown entity only its "&" has been used up, and the rest is copied as text.
        // Decoded text is not read again: "&amp;lt;" gives "&lt;".
        text.remove_prefix(decoded.empty() ? 0 : end + 1);
        result += takeUntil(text, "&");
    }
    return result;
}

} // namespace kestrin
