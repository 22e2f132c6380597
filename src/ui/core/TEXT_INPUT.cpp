/*
 * Keeps an editable field and its global data entry in step. Typing and updateContent both write
 * the entry first, and showStoredText then brings the text from there to the field, so an UPDATE
 * after a change of the entry takes the same path. The update event comes last, when the entry,
 * _content and the field's width are settled.
 */
#include "ui/core/TEXT_INPUT.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/text/StyleSheet.hpp"

namespace kestrin {

TEXT_INPUT::TEXT_INPUT() {
    _wordWrap = _mouseEnabled = _selectable = true;
    _antiAliasType = "normal";

    declareEvent("_updateEvent", _updateEvent);
    declareEvent("_enterKeyEvent", _enterKeyEvent);
    declareEvent("_focusInEvent", _focusInEvent);
    declareEvent("_focusOutEvent", _focusOutEvent);
    declareParam("_content", _content);
    declareParam("_cssTag", _cssTag);
    declareParam("_width", _width, extra);
    declareParam("_height", _height, extra);
    declareParam("_maxWidth", _maxWidth, extra);
    declareParam("_autoSelect", _autoSelect, extra);
    declareParam("_wordWrap", _wordWrap, extra);
    declareParam("_multiline", _multiline, extra);
    declareParam("_mouseEnabled", _mouseEnabled, extra);
    declareParam("_condenseWhite", _condenseWhite, extra);
    declareParam("_antiAliasType", _antiAliasType, extra);
    declareParam("_selectable", _selectable, extra);
    declareParam("_autoSize", _autoSize, extra);
    declareParam("_maxchar", _maxchar, extra);

    txt->changed.connect(this, &TEXT_INPUT::onChange);
    txt->keyDown().connect(this, &TEXT_INPUT::onKeyDown);
    txt->focusGained.connect(this, &TEXT_INPUT::onFocusIn);
    txt->focusLost.connect(this, [this] { dispatchNuboEvent(_focusOutEvent); });
}

void TEXT_INPUT::initNubo() {
    const auto self = share(this);
    GlobalDataEntry& entry = ostrel::globalData[nameID];
    // A given _content overrides the stored text; an empty one takes over what the entry already
    // holds.
    if (_content.empty())
        _content = entry.data_text.toText();
    entry.data_text = _content;
    entry.maxchar = _maxchar;

    listenTo(name);
    setUpField();
    NUBO::initNubo();
    // The base class may have led to a disposal. Otherwise the first showing sends the update
    // event as well.
    if (!isDisposed())
        showStoredText();
}

void TEXT_INPUT::handlerNubo(DispatchMessage& message) {
    if (message.action == "UPDATE")
        showStoredText();
    else
        NUBO::handlerNubo(message);
}

void TEXT_INPUT::updateContent(std::string content) {
    ostrel::globalData[nameID].data_text = std::move(content);
    showStoredText();
}

void TEXT_INPUT::setUpField() {
    // Without a style sheet, a matching style or a font in it, the field keeps its own default
    // format.
    const TextStyle* style = ostrel::css ? ostrel::css->style(_cssTag) : nullptr;
    if (const TextFormat format = style ? style->format() : TextFormat(); format.font)
        txt->setDefaultFormat({.font = format.font, .size = format.size, .color = format.color});
    txt->setEditable(true);
    // The counter is shared, so fields follow each other in the tab order as they are set up.
    txt->setTabIndex(ostrel::currentTabIndex++);
    addField();
    txt->setText(_content);
}

void TEXT_INPUT::showStoredText() {
    const auto self = share(this);
    GlobalDataEntry& entry = ostrel::globalData[nameID];
    _content = entry.data_text.toText();
    // A _maxchar of 0 sets no limit. With 5, "abcdefg" is shown as "abcde".
    if (_maxchar > 0)
        _content = firstCharacters(_content, _maxchar);
    // Counted after the cut, so with a limit it does not fall below 0: a _maxchar of 10 and
    // "hello" leave 5.
    entry.char_remaining = _maxchar - static_cast<double>(characterCount(_content));

    txt->setText(_content);
    fitWidth();
    bubbleNubo();
    dispatchNuboEvent(_updateEvent);
}

// A _maxWidth of 0 sets no limit. With 200, a text 250 wide is set to 200 and wrapped, whatever
// _wordWrap says; once the field is within the limit, _wordWrap applies again.
void TEXT_INPUT::fitWidth() {
    const auto isTooWide = [this] { return _maxWidth != 0 && txt->width() > _maxWidth; };
    // Without word wrap the field takes the width of its text, which may be too much again.
    if (!isTooWide())
        txt->setWordWrap(_wordWrap);
    if (isTooWide()) {
        txt->setWidth(_maxWidth);
        txt->setWordWrap(true);
    }
}

void TEXT_INPUT::onChange() {
    updateContent(txt->text());
}

void TEXT_INPUT::onKeyDown(KeyEvent& event) {
    if (event.key == Key::Enter)
        dispatchNuboEvent(_enterKeyEvent);
}

void TEXT_INPUT::onFocusIn() {
    // Connected at each gain of focus and removed by the first click, so that later clicks can
    // place the cursor without selecting everything.
    txt->on(Mouse::Click).connect(this, &TEXT_INPUT::onFirstClick);
    dispatchNuboEvent(_focusInEvent);
}

void TEXT_INPUT::onFirstClick() {
    txt->on(Mouse::Click).disconnect(this, &TEXT_INPUT::onFirstClick);
    // A selection that the user has already made, for instance by dragging, is kept.
    if (_autoSelect && txt->selectionBegin() == txt->selectionEnd())
        txt->selectAll();
}

} // namespace kestrin
