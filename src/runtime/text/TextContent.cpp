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

void TextContent::appendHtml(std::string_view html) {
    if (!isHtml_)
        return void(setHtml(html_ + std::string(html)));
    html_ += html;
    readHtml(html);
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
    while (layout_.paragraphCount() < paragraphs_.size())
        layout_.add(paragraphs_[layout_.paragraphCount()], settings_);
    return layout_;
}

bool TextContent::followLanguage() {
    return change(&TypeSettings::language, FontRegistry::shared().language());
}

void TextContent::rebuild() {
    paragraphs_.assign(1, Paragraph());
    layout_.keepFirst(0);
    if (isHtml_ && !isComposing()) {
        text_.clear();
        return readHtml(html_);
    }
    const std::size_t cut = byteOffset(text_, compositionPosition_);
    appendLines(paragraphs_, text_.substr(0, cut));
    if (isComposing())
        appendLines(paragraphs_, composition_, {.underline = true});
    appendLines(paragraphs_, text_.substr(cut));
}

void TextContent::readHtml(std::string_view html) {
    const std::size_t first = paragraphs_.size() - 1;
    layout_.keepFirst(first);
    const std::size_t lastBreak = text_.rfind('\n');
    text_.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    HtmlReader(paragraphs_, styleSheet_.get(), condenseWhite_).read(html);
    for (std::size_t index = first; index < paragraphs_.size(); ++index)
        text_.append(index > first ? "\n" : "").append(paragraphs_[index].text);
}

} // namespace kestrin
