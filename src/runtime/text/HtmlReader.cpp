/*
 * Reads markup as a sequence of tags and stretches of text, and appends the text to the paragraphs
 * with the format in force. A stack of open elements carries format, link and visibility inwards;
 * its bottom entry stands for the text outside of any tag. Blocks do not insert line breaks but
 * mark the last paragraph as closed, and the next write then starts a new one. The stack and the
 * held blank outlive a call to read, so a further call goes on where the last one stopped.
 */
#include "runtime/text/HtmlReader.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/text/HtmlTag.hpp"
#include "runtime/text/StyleSheet.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// Tags nested deeper than this are skipped; their text still shows.
constexpr std::size_t deepestNesting = 64;

bool isInlineTag(std::string_view name) {
    return name == "a" || name == "b" || name == "i" || name == "u" || name == "font" || name == "span";
}

TextFormat builtInFormat(std::string_view name) {
    const auto onlyFor = [&](std::string_view tag) { return name == tag ? std::optional(true) : std::nullopt; };
    return {.bold = onlyFor("b"), .italic = onlyFor("i"), .underline = onlyFor("u")};
}

TextFormat attributeFormat(const HtmlTag& tag, std::optional<double> outerSize) {
    if (tag.attributes.empty())
        return {};
    TextStyle style;
    style.set("font-family", tag.attribute("face"));
    style.set("font-size", tag.attribute("size"));
    style.set("color", tag.attribute("color"));
    style.set("text-align", tag.attribute("align"));
    TextFormat format = style.format();
    const bool isRelative = tag.attribute("size").find_first_of("+-") == 0;
    // A signed size is added to the size around it: a parsed 2 within 12 gives 14. Without an
    // outer size the standard one is the base.
    if (format.size && isRelative)
        *format.size += outerSize.value_or(*TextFormat::standard().size);
    return format;
}

} // namespace

HtmlReader::HtmlReader(std::vector<Paragraph>& paragraphs, const StyleSheet* styleSheet, bool condenseWhite)
    : paragraphs_(paragraphs), styleSheet_(styleSheet), condenseWhite_(condenseWhite) {}

void HtmlReader::read(std::string_view html) {
    // The views below point into this copy, so it has to live until the loop ends.
    const std::string source = normalizeText(html);
    std::string_view rest = source;
    while (!rest.empty()) {
        if (const auto tag = HtmlTag::take(rest)) {
            // A tag such as "<p/>" both opens and closes, and has to be opened first for the
            // closing to find it.
            if (tag->opens)
                open(*tag);
            if (tag->closes)
                close(tag->name);
        } else {
            // The search starts at 1 because a "<" at the front has just proved to be no tag. It
            // becomes text, and the loop always moves on.
            const std::string_view text = rest.substr(0, rest.find('<', 1));
            addText(text);
            rest.remove_prefix(text.size());
        }
    }
}

void HtmlReader::open(const HtmlTag& tag) {
    // A line break never goes on the stack, so the closing half of "<br/>" finds no br element to
    // close.
    if (tag.name == "br")
        return write("\n");
    // The bottom entry counts too, so 64 tags can be open at once.
    if (elements_.size() > deepestNesting)
        return;
    const Element& element = elements_.emplace_back(elementFor(tag));
    if (!element.isBlock || element.isHidden)
        return;
    // Only a paragraph with text is ended here, so "<p><li>" shares one paragraph instead of
    // leaving an empty one.
    paragraphs_.back().isClosed |= !paragraphs_.back().text.empty();
    // Writing nothing still starts the new paragraph if the last one is closed. The list mark
    // below must come after it, or it would land on the previous paragraph.
    write("");
    paragraphs_.back().isListItem |= tag.name == "li";
}

void HtmlReader::close(const std::string& name) {
    // The bottom entry is kept out of the search, since the rest of the class relies on the stack
    // never being empty. Its name is empty and would otherwise match "</>".
    const auto outermost = elements_.rend() - 1;
    const auto found = std::ranges::find(elements_.rbegin(), outermost, name, &Element::name);
    if (found == outermost)
        return;
    paragraphs_.back().isClosed |= found->isBlock && !found->isHidden;
    // Elements left open inside the closed one go with it: after "<b><i>x</b>", neither bold nor
    // italic remains.
    elements_.erase(found.base() - 1, elements_.end());
}

HtmlReader::Element HtmlReader::elementFor(const HtmlTag& tag) const {
    // Starting from a copy of the enclosing element is what passes on its format, link and hidden
    // state.
    Element element = elements_.back();
    element.name = tag.name;
    element.format = element.format.overlaidWith(builtInFormat(tag.name));
    // A tag that the style sheet names counts as a block unless it is one of the inline tags; a
    // display setting found below overrides this.
    element.isBlock = tag.name == "p" || tag.name == "li" || (style(tag.name) && !isInlineTag(tag.name));

    std::vector<std::string> selectors{tag.name};
    if (tag.name == "a") {
        element.link = tag.attribute("href");
        selectors.emplace_back("a:link");
    }
    for (const std::string& className : split(tag.attribute("class"), " "))
        selectors.push_back("." + className);

    for (const std::string& selector : selectors) {
        const TextStyle* found = style(selector);
        if (!found)
            continue;
        element.format = element.format.overlaidWith(found->format());
        if (const auto display = found->display()) {
            element.isBlock = display == TextDisplay::Block;
            // Hiding only adds up, so an element within a hidden one cannot show itself again.
            element.isHidden |= display == TextDisplay::None;
        }
    }
    // Attributes come last and so win over style sheet formats, which in turn have already settled
    // the size that a relative one builds on.
    element.format = element.format.overlaidWith(attributeFormat(tag, element.format.size));
    return element;
}

const TextStyle* HtmlReader::style(const std::string& name) const {
    return styleSheet_ ? styleSheet_->style(name) : nullptr;
}

void HtmlReader::addText(std::string_view source) {
    if (elements_.back().isHidden)
        return;
    if (condenseWhite_)
        return addCondensedText(source);
    write(decodeEntities(source));
}

void HtmlReader::addCondensedText(std::string_view source) {
    while (!source.empty()) {
        const std::string_view word = source.substr(0, source.find_first_of(" \t\n"));
        // An empty word means that a blank stands in front, and this then removes just that blank.
        source.remove_prefix(std::max<std::size_t>(word.size(), 1));
        if (word.empty()) {
            // The first blank of a series decides the format and link of the single one that is
            // written.
            if (!heldBlank_)
                heldBlank_ = elements_.back();
            continue;
        }
        Paragraph& paragraph = paragraphs_.back();
        // Blanks at the start of a paragraph or after the end of a block are dropped here.
        if (heldBlank_ && !paragraph.text.empty() && !paragraph.isClosed)
            paragraph.append(" ", heldBlank_->format, heldBlank_->link);
        heldBlank_.reset();
        // Entities are decoded after the split, so blanks written as entities are not condensed.
        write(decodeEntities(word));
    }
}

void HtmlReader::write(std::string_view text) {
    // Line breaks come here without passing through addText, so hidden elements need this check as
    // well.
    if (elements_.back().isHidden)
        return;
    if (paragraphs_.back().isClosed)
        paragraphs_.emplace_back();
    // Normalised once more, since an entity may have stood for a line break.
    appendLines(paragraphs_, normalizeText(text), elements_.back().format, elements_.back().link);
}

} // namespace kestrin
