#include "runtime/text/TextContent.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/text/FontRegistry.hpp"
#include "runtime/text/HtmlReader.hpp"

#include <utility>

namespace kestrin {

bool TextContent::setText(std::string_view text) {
    std::string normalized = normalizeText(text);
    if (!followLanguage() && !isHtml_ && normalized == text_)
        return false;
    isHtml_ = false;
    text_ = std::move(normalized);
    html_ = escapeMarkup(text_);
    rebuild();
    return true;
}

bool TextContent::setHtml(std::string_view html) {
    if (!followLanguage() && isHtml_ && html == html_)
        return false;
    isHtml_ = true;
    html_ = html;
    rebuild();
    return true;
}

bool TextContent::setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet) {
    if (styleSheet == styleSheet_)
        return false;
    styleSheet_ = std::move(styleSheet);
    rebuild();
    return true;
}

bool TextContent::setCondenseWhite(bool condense) {
    if (std::exchange(condenseWhite_, condense) == condense)
        return false;
    rebuild();
    return true;
}

void TextContent::setComposition(int position, std::string composition) {
    if (composition.empty() && !isComposing())
        return;
    compositionPosition_ = position;
    composition_ = std::move(composition);
    rebuild();
}

const TextLayout& TextContent::layout() const {
    if (layout_.lines().empty()) {
        for (const Paragraph& paragraph : paragraphs_)
            layout_.add(paragraph, settings_);
    }
    return layout_;
}

bool TextContent::followLanguage() {
    return change(&TypeSettings::language, FontRegistry::shared().language());
}

void TextContent::rebuild() {
    paragraphs_.assign(1, Paragraph());
    layout_ = {};
    if (isHtml_ && !isComposing())
        return readHtml();
    const std::size_t cut = byteOffset(text_, compositionPosition_);
    appendLines(paragraphs_, text_.substr(0, cut));
    if (isComposing())
        appendLines(paragraphs_, composition_, {.underline = true});
    appendLines(paragraphs_, text_.substr(cut));
}

void TextContent::readHtml() {
    HtmlReader(paragraphs_, styleSheet_.get(), condenseWhite_).read(html_);
    text_.clear();
    for (std::size_t index = 0; index < paragraphs_.size(); ++index)
        text_.append(index > 0 ? "\n" : "").append(paragraphs_[index].text);
}

} // namespace kestrin
