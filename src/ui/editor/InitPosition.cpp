/*
 * Puts a new x and y into the first brace group of a tween string and leaves the rest in meaning
 * as it was. The text is cut into tokens up to the event string, the tokens are sorted into the
 * first piece's entries and whatever follows, and the parts are joined again. A stage that cannot
 * make sense of its input gives nothing, and withPosition hands that on to its caller.
 */
#include "ui/editor/InitPosition.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// Single characters, and whole quoted texts and expressions.
using Tokens = std::vector<std::string_view>;

/// Takes the tokens up to the event string off `text`. Nothing when a quote or an expression is left open.
std::optional<Tokens> takeTokens(std::string_view& text) {
    Tokens tokens;
    // A bar inside quotes or an expression is swallowed with its span, so only a bare one ends the
    // loop. It stays in `text`, which is then the event string.
    while (!text.empty() && text.front() != '|') {
        const char first = text.front();
        const bool isSpan = first == '"' || first == '\'' || first == '<';
        const std::size_t last = isSpan ? text.find(first == '<' ? '>' : first, 1) : 0;
        if (last == std::string_view::npos)
            return std::nullopt;
        if (first != ' ')
            tokens.push_back(text.substr(0, last + 1));
        text.remove_prefix(last + 1);
    }
    return tokens;
}

std::string_view spelled(std::string_view token) {
    return token == "," ? ", " : token;
}

struct Chain {
    /// What stands between the first piece's own commas.
    std::vector<std::string> entries;
    std::string furtherPieces;
};

std::optional<Chain> readChain(const Tokens& tokens) {
    if (tokens.empty())
        return Chain();
    if (tokens.front() != "{")
        return std::nullopt;

    // One empty entry to begin with, so that back() is valid before the first comma.
    Chain chain{{""}, ""};
    auto token = tokens.begin() + 1;
    // Only a "}" at depth 0 closes the piece; commas in nested braces or brackets stay within
    // their entry.
    for (int depth = 0; token != tokens.end() && (depth != 0 || *token != "}"); ++token) {
        depth += (*token == "{" || *token == "[") - (*token == "}" || *token == "]");
        if (depth == 0 && *token == ",")
            chain.entries.emplace_back();
        else
            chain.entries.back() += spelled(*token);
    }
    if (token == tokens.end())
        return std::nullopt;
    // "{}" leaves one empty entry, which would otherwise be joined as a stray comma.
    std::erase(chain.entries, "");
    while (++token != tokens.end())
        chain.furtherPieces += spelled(*token);
    return chain;
}

void setKey(std::vector<std::string>& entries, const std::string& key, double value) {
    const std::string entry = key + ":" + formatNumber(value);
    const auto hasKey = [&](const std::string& other) {
        return other.starts_with(key + ":") || other.starts_with('"' + key + "\":");
    };
    if (std::ranges::any_of(entries, hasKey))
        std::ranges::replace_if(entries, hasKey, entry);
    else
        entries.insert(entries.begin(), entry);
}

} // namespace

std::optional<std::string> withPosition(std::string_view tween, Point position) {
    std::string_view eventString = tween;
    const auto tokens = takeTokens(eventString);
    auto chain = tokens ? readChain(*tokens) : std::nullopt;
    if (!chain)
        return std::nullopt;
    // Missing keys go in at the front, so y is set before x: "{alpha:1}" with (5, 7) becomes
    // "{x:5, y:7, alpha:1}".
    setKey(chain->entries, "y", position.y);
    setKey(chain->entries, "x", position.x);
    return "{" + join(chain->entries, ", ") + "}" + chain->furtherPieces + std::string(eventString);
}

} // namespace kestrin
