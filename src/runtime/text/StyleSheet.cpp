#include "runtime/text/StyleSheet.hpp"

#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr auto npos = std::string_view::npos;

std::string cssName(std::string_view property) {
    std::string name;
    char previous = 0;
    for (const char letter : trim(property)) {
        if (letter >= 'A' && letter <= 'Z' && previous >= 'a' && previous <= 'z')
            name += '-';
        name += previous = letter;
    }
    return toLower(name);
}

std::string withoutComments(std::string_view css) {
    std::string result;
    for (auto start = css.find("/*"); start != npos; start = css.find("/*")) {
        result += css.substr(0, start);
        const auto end = css.find("*/", start + 2);
        css.remove_prefix(end == npos ? css.size() : end + 2);
    }
    return result += css;
}

/// "px" and "pt" both mean pixels.
std::optional<double> parseLength(std::string_view text) {
    if (text.ends_with("px") || text.ends_with("pt"))
        text.remove_suffix(2);
    const double length = parseNumber(text);
    return !text.empty() && std::isfinite(length) ? std::optional(length) : std::nullopt;
}

std::optional<Color> parseColor(std::string text) {
    if (text.starts_with('#') && text.size() == 4)
        text = {'#', text[1], text[1], text[2], text[2], text[3], text[3]};
    const double number = parseNumber(replaceFirst(text, "#", "0x"));
    return !text.empty() && std::isfinite(number) ? std::optional(toColor(number)) : std::nullopt;
}

template <class T>
std::optional<T> choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto found = std::ranges::find(choices, toLower(word), &std::pair<std::string_view, T>::first);
    return found == choices.end() ? std::nullopt : std::optional(found->second);
}

std::optional<bool> parseWeight(std::string_view text) {
    if (const auto number = parseLength(text))
        return *number >= 600;
    return choose<bool>(text, {{"bold", true}, {"normal", false}});
}

} // namespace

void TextStyle::set(std::string_view property, std::string_view value) {
    std::string text(trim(value));
    std::erase_if(text, [](char letter) { return letter == '"' || letter == '\''; });
    properties_[cssName(property)] = std::move(text);
}

std::string TextStyle::get(std::string_view property) const {
    const auto found = properties_.find(cssName(property));
    return found == properties_.end() ? std::string() : found->second;
}

TextFormat TextStyle::format() const {
    using enum TextAlign;
    const std::string family = get("font-family");
    return {
        .font = family.empty() ? std::nullopt : std::optional(family),
        .size = parseLength(get("font-size")),
        .color = parseColor(get("color")),
        .bold = parseWeight(get("font-weight")),
        .italic = choose<bool>(get("font-style"), {{"italic", true}, {"oblique", true}, {"normal", false}}),
        .underline = choose<bool>(get("text-decoration"), {{"underline", true}, {"none", false}}),
        .letterSpacing = parseLength(get("letter-spacing")),
        .align = choose<TextAlign>(get("text-align"),
                                   {{"left", Left}, {"center", Center}, {"right", Right}, {"justify", Justify}}),
        .leading = parseLength(get("leading")),
        .leftMargin = parseLength(get("margin-left")),
        .rightMargin = parseLength(get("margin-right")),
        .indent = parseLength(get("text-indent")),
    };
}

std::optional<TextDisplay> TextStyle::display() const {
    using enum TextDisplay;
    return choose<TextDisplay>(get("display"), {{"inline", Inline}, {"block", Block}, {"none", None}});
}

void StyleSheet::parse(std::string_view css) {
    // Files that were joined may each have begun with a byte-order mark.
    const std::string text = replaceAll(withoutComments(toValidUtf8(css)), "\uFEFF", "");
    for (const std::string& rule : split(text, "}")) {
        const auto brace = rule.find('{');
        if (brace == npos)
            continue;
        const auto declarations = split(std::string_view(rule).substr(brace + 1), ";");
        for (const std::string& selector : split(rule.substr(0, brace), ",")) {
            if (trim(selector).empty())
                continue;
            TextStyle& style = editStyle(trim(selector));
            for (const std::string_view declaration : declarations) {
                if (const auto colon = declaration.find(':'); colon != npos)
                    style.set(declaration.substr(0, colon), declaration.substr(colon + 1));
            }
        }
    }
}

const TextStyle* StyleSheet::style(std::string_view name) const {
    const auto found = styles_.find(toLower(name));
    return found == styles_.end() ? nullptr : &found->second;
}

TextStyle& StyleSheet::editStyle(std::string_view name) {
    const auto [entry, isNew] = styles_.try_emplace(toLower(name));
    if (isNew)
        names_.push_back(entry->first);
    return entry->second;
}

} // namespace kestrin
