#pragma once

#include "runtime/text/TextLayout.hpp"

namespace kestrin {

class StyleSheet;

/// A field's text, as it was given and as it is laid out. Nothing is shaped before somebody asks for the layout.
/// The setters return whether they changed anything.
class TextContent {
public:
    const std::string& text() const { return text_; }
    const std::string& html() const { return html_; }
    int length() const { return textLength(text_); }

    bool setText(std::string_view text);
    bool setHtml(std::string_view html);
    bool setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet);
    bool setCondenseWhite(bool condense);

    /// An input method's unfinished text. It is laid out at `position`, but is no part of `text()`.
    void setComposition(int position, std::string composition);
    bool isComposing() const { return !composition_.empty(); }

    const TypeSettings& settings() const { return settings_; }
    template <class T>
    bool change(T TypeSettings::*setting, const std::type_identity_t<T>& value) {
        if (settings_.*setting == value)
            return false;
        settings_.*setting = value;
        layout_ = {};
        return true;
    }

    TextFormat firstFormat() const { return settings_.formatOf(paragraphs_.front().runs.front()); }
    const TextLayout& layout() const;

private:
    bool followLanguage();
    void rebuild();
    void readHtml();

    std::string text_;
    std::string html_;
    bool isHtml_ = false;
    std::shared_ptr<const StyleSheet> styleSheet_;
    bool condenseWhite_ = false;
    std::string composition_;
    int compositionPosition_ = 0;

    TypeSettings settings_;
    std::vector<Paragraph> paragraphs_{Paragraph()};
    mutable TextLayout layout_;
};

} // namespace kestrin
