/*
 * Turns the relaxed tween notation into pieces of JSON text by plain text replacement, with no
 * parser. splitChain cuts a chain into pieces, and pieceToJson takes one piece through quoting of
 * keys, quoting of colours and evaluation of expressions, in that order.
 */
#include "utils/TweenNotation.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

namespace kestrin {

namespace {

/// Quotes whatever could be a key, then takes the quotes off what turned out to be an object or a list.
std::string quoteKeys(std::string text) {
    // The order matters: the first four rules add quotes, the last four remove those that landed
    // beside a bracket. {a:[{x:1},{x:2}]} first becomes {"a":["{"x":1},"{"x":2}]}, and the sixth
    // rule then gives {"a":[{"x":1},{"x":2}]}.
    static constexpr std::pair<std::string_view, std::string_view> replacements[] = {
        {"{", "{\""}, {"[", "[\""}, {":", "\":"}, {",", ",\""}, {"}\"", "}"}, {"\"{", "{"}, {"]\"", "]"}, {"\"[", "["}};
    for (const auto& [from, to] : replacements)
        text = replaceAll(text, from, to);
    return text;
}

std::string quoteColors(std::string_view text) {
    constexpr std::size_t colorLength = 8;
    std::string quoted;
    while (!text.empty()) {
        const std::string_view head = text.substr(0, colorLength);
        // JSON has no hexadecimal numbers, so 0xFF0000 has to become the string "0xFF0000". Other
        // text is copied one character at a time.
        const bool isColor = head.size() == colorLength && head.starts_with("0x") &&
                             head.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
        if (isColor)
            quoted.append("\"").append(head).append("\"");
        else
            quoted += text.front();
        text.remove_prefix(isColor ? colorLength : 1);
    }
    return quoted;
}

std::string replaceExpressions(std::string text, const std::function<double(std::string)>& evaluate) {
    // With 7 as the answer, {"x":<3+4>} becomes {"x":7}. A "<" that is never closed ends the loop
    // and stays in the text.
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const auto close = text.find('>', open);
        if (close == std::string::npos)
            break;
        text.replace(open, close - open + 1, formatNumber(evaluate(text.substr(open + 1, close - open - 1))));
    }
    return text;
}

} // namespace

std::vector<std::string> splitChain(std::string_view chain) {
    std::vector<std::string> pieces = split(chain, "}+{");
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        // split takes the separator's braces away, so both neighbours get theirs back: {a}+{b} is
        // cut into {a and b}, then mended. A chain of one piece skips the loop.
        pieces[index - 1] += '}';
        pieces[index] = '{' + pieces[index];
    }
    return pieces;
}

std::string pieceToJson(std::string_view piece, const std::function<double(std::string)>& evaluate) {
    // Spaces go first because the quoting rules match characters that stand side by side.
    const std::string quoted = quoteColors(quoteKeys(replaceAll(piece, " ", "")));
    // What the author had quoted already is now quoted twice.
    return replaceExpressions(replaceAll(quoted, "\"\"", "\""), evaluate);
}

} // namespace kestrin
