#pragma once

#include "runtime/text/TextFormat.hpp"

#include <map>
#include <string_view>
#include <vector>

namespace kestrin {

enum class TextDisplay { Inline, Block, None };

/// The properties of one selector, under their CSS names.
///
/// Those with an effect are font-family, font-size, font-weight, font-style, color, text-align, text-decoration,
/// text-indent, letter-spacing, leading, margin-left, margin-right and display.
class TextStyle {
public:
    /// "fontSize" is taken as "font-size". The quotes around a family's name are dropped.
    void set(std::string_view property, std::string_view value);
    /// Empty when it is not set.
    std::string get(std::string_view property) const;

    /// Leaves out the values that make no sense.
    TextFormat format() const;
    std::optional<TextDisplay> display() const;

private:
    std::map<std::string, std::string> properties_;
};

/// Styles by tag ("h1"), by class (".note") and for links ("a:link"). Names ignore case.
class StyleSheet {
public:
    /// Adds the rules of a CSS text. A name given again keeps the properties that are not given again.
    /// What cannot be understood is skipped.
    void parse(std::string_view css);

    /// Null when there is no such style.
    const TextStyle* style(std::string_view name) const;
    /// Adds the style if need be.
    TextStyle& editStyle(std::string_view name);
    /// In lower case, in the order in which they first appeared.
    const std::vector<std::string>& styleNames() const { return names_; }

private:
    std::map<std::string, TextStyle> styles_;
    std::vector<std::string> names_;
};

} // namespace kestrin
