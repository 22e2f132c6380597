/*
 * Puts HTML into a text field, wrapped in one style tag. New text comes in through updateContent,
 * which derived classes override; show sets the field and tells the ancestors, and the alignment
 * follows.
 */
#include "ui/core/TEXT.hpp"

#include "framework/ostrel.hpp"
#include "runtime/host/Host.hpp"

namespace kestrin {

TEXT::TEXT() {
    declareParam("_content", _content);
    declareParam("_cssTag", _cssTag);
    declareParam("_width", _width, extra);
    declareParam("_height", _height, extra);
    declareParam("_multiline", _multiline, extra);
    declareParam("_wordWrap", _wordWrap, extra);
    declareParam("_antiAliasType", _antiAliasType, extra);
    declareParam("_autoSize", _autoSize, extra);
    declareParam("_border", _border, extra);
    declareParam("_condenseWhite", _condenseWhite, extra);
    declareParam("_mouseEnabled", _mouseEnabled, extra);
    declareParam("_selectable", _selectable, extra);
    declareParam("_caseSensitive", _caseSensitive, extra);
}

void TEXT::initNubo() {
    const auto self = share(this);
    txt->setStyleSheet(ostrel::css);
    txt->setBorder(_border ? std::optional<Color>(0x000000) : std::nullopt);
    addField();
    txt->linkClicked.connect(this, &NUBO::dispatchNuboEvent);
    updateContent(_content);
    NUBO::initNubo();
}

void TEXT::handlerNubo(DispatchMessage& message) {
    NUBO::handlerNubo(message);
    // The message names a field of its sender: with "currentID" in info, the text becomes that
    // field's value. If the sender has no such field, the text stays.
    if (message.action == "UPDATE" && message.focus) {
        if (const auto value = message.focus->getField(message.info))
            updateContent(value->toText());
    } else if (message.action == "CLIPBOARD") {
        Host::current().setClipboardText(_content);
    }
}

void TEXT::updateContent(std::string content) {
    const auto self = share(this);
    show(std::move(content));
    alignNubo();
}

void TEXT::show(std::string content) {
    // _content keeps the text without the outer tag, so CLIPBOARD copies "Hello" where the field
    // was given "<p>Hello</p>".
    _content = std::move(content);
    txt->setHtmlText("<" + _cssTag + ">" + _content + "</" + _cssTag + ">");
    bubbleNubo();
}

} // namespace kestrin
