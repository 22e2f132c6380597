#pragma once

#include "runtime/text/Paragraph.hpp"

namespace kestrin {

class StyleSheet;
class TextStyle;
struct HtmlTag;

/// Turns the HTML subset into paragraphs. No input is an error.
class HtmlReader {
public:
    /// Goes on in the last of `paragraphs`, of which there must be one. The style sheet may be null.
    HtmlReader(std::vector<Paragraph>& paragraphs, const StyleSheet* styleSheet, bool condenseWhite);

    void read(std::string_view html);

private:
    struct Element {
        std::string name;
        TextFormat format;
        std::string link;
        bool isBlock = false;
        bool isHidden = false;
    };

    void open(const HtmlTag& tag);
    void close(const std::string& name);
    Element elementFor(const HtmlTag& tag) const;
    const TextStyle* style(const std::string& name) const;

    void addText(std::string_view source);
    void addCondensedText(std::string_view source);
    void write(std::string_view text);

    std::vector<Paragraph>& paragraphs_;
    const StyleSheet* styleSheet_;
    bool condenseWhite_;
    /// Condensed white space is held back until it is known to stand between two words of a line.
    std::optional<Element> heldBlank_;
    std::vector<Element> elements_{Element()};
};

} // namespace kestrin
