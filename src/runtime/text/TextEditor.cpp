#include "runtime/text/TextEditor.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Host.hpp"

#include <algorithm>

namespace kestrin {

namespace {

TextStep stepFor(const KeyEvent& event) {
    return event.modifiers.ctrl ? TextStep::Word : TextStep::Character;
}

} // namespace

TextEditor::TextEditor(TextField& field, TextBox& box) : field_(field), box_(box) {
    field.on(Mouse::Down).connect(this, &TextEditor::onPress);
    field.on(Mouse::DoubleClick).connect(this, &TextEditor::onDoubleClick);
    field.keyDown().connect(this, &TextEditor::onKey);
    blinker_.ticked.connect(this, &TextEditor::blink);
}

void TextEditor::select(int anchor, int caret) {
    const int length = box_.content.length();
    const std::pair before{anchor_, caret_};
    anchor_ = std::clamp(anchor, 0, length);
    caret_ = std::clamp(caret, 0, length);
    if (isFocused_ && before != std::pair{anchor_, caret_})
        showCaret();
}

void TextEditor::setFocused(bool isFocused) {
    isFocused_ = isFocused;
    if (isFocused)
        return showCaret();
    endDrag();
    blinker_.stop();
    compositionCaret_ = 0;
    box_.content.setComposition(0, "");
    box_.reveal(0);
    lookChanged.emit();
}

void TextEditor::type(std::string_view text) {
    std::string typed = normalizeText(text);
    if (!isMultiline) {
        typed.erase(typed.find_last_not_of('\n') + 1);
        std::ranges::replace(typed, '\n', ' ');
    }
    compose("", 0);
    if (!typed.empty())
        replace(begin(), end(), typed);
}

void TextEditor::compose(std::string_view text, int caret) {
    if (!isEditable)
        return;
    if (!text.empty())
        replace(begin(), end(), "");
    std::string composition = normalizeText(text);
    compositionCaret_ = std::clamp(caret, 0, textLength(composition));
    box_.content.setComposition(caret_, std::move(composition));
    showCaret();
}

void TextEditor::paint(Canvas& canvas) const {
    if (isFocused_ && begin() != end())
        box_.paintSelection(canvas, begin(), end());
    else if (isFocused_ && isEditable && isCaretLit_)
        box_.paintCaret(canvas, shownCaret());
}

void TextEditor::onPress(MouseEvent& event) {
    Stage* stage = field_.stage();
    if (!stage || !field_.takesFocusOnPress() || box_.content.isComposing())
        return;
    const int position = positionAt(event);
    select(event.modifiers.shift && isSelectable ? anchor_ : position, position);
    if (isSelectable) {
        stage->on(Mouse::Move).connect(this, &TextEditor::onDrag);
        stage->on(Mouse::Up).connect(this, &TextEditor::endDrag);
    }
}

void TextEditor::onDrag(MouseEvent& event) {
    if (event.isButtonDown)
        select(anchor_, positionAt(event));
    else
        endDrag();
}

void TextEditor::endDrag() {
    if (Stage* stage = Stage::find()) {
        stage->on(Mouse::Move).disconnect(this);
        stage->on(Mouse::Up).disconnect(this);
    }
}

void TextEditor::onDoubleClick(MouseEvent& event) {
    if (!isSelectable || box_.content.isComposing())
        return;
    const auto [first, last] = box_.content.layout().wordAround(positionAt(event));
    select(first, last);
}

void TextEditor::onKey(KeyEvent& event) {
    // While it composes, the keys are the input method's.
    if (box_.content.isComposing())
        return;
    if (const auto position = destination(event))
        select(event.modifiers.shift && isSelectable ? anchor_ : *position, *position);
    else if (event.key == Key::Backspace || event.key == Key::Delete)
        erase(event.key, stepFor(event));
    else if (event.key == Key::Enter && isMultiline)
        type("\n");
    else if (event.modifiers.ctrl && !event.modifiers.alt)
        runShortcut(event.key);
}

void TextEditor::runShortcut(Key key) {
    if (key == Key{'A'} && isSelectable)
        field_.selectAll();
    if (key == Key{'C'} || key == Key{'X'})
        copy();
    if (key == Key{'X'})
        replace(begin(), end(), "");
    if (key == Key{'V'})
        type(Host::current().clipboardText());
}

void TextEditor::erase(Key key, TextStep unit) {
    const TextLayout& layout = box_.content.layout();
    if (begin() != end())
        replace(begin(), end(), "");
    else if (key == Key::Delete)
        replace(caret_, layout.step(caret_, 1, unit), "");
    else
        replace(unit == TextStep::Word ? layout.step(caret_, -1, unit) : layout.backspaceStart(caret_), caret_, "");
}

void TextEditor::copy() const {
    const std::string upToEnd = firstCharacters(field_.text(), end());
    if (begin() != end())
        Host::current().setClipboardText(upToEnd.substr(byteOffset(upToEnd, begin())));
}

void TextEditor::blink() {
    isCaretLit_ = !isCaretLit_;
    if (begin() == end())
        lookChanged.emit();
}

std::optional<int> TextEditor::destination(const KeyEvent& event) const {
    const TextLayout& layout = box_.content.layout();
    const bool dropsSelection = begin() != end() && !event.modifiers.shift;
    switch (event.key) {
    case Key::Left:
        return dropsSelection ? begin() : layout.step(caret_, -1, stepFor(event));
    case Key::Right:
        return dropsSelection ? end() : layout.step(caret_, 1, stepFor(event));
    case Key::Up:
        return positionInLine(-1);
    case Key::Down:
        return positionInLine(1);
    case Key::Home:
        return event.modifiers.ctrl ? 0 : layout.lineOf(caret_).begin();
    case Key::End:
        return event.modifiers.ctrl ? box_.content.length() : layout.lineOf(caret_).lastPosition();
    default:
        return std::nullopt;
    }
}

int TextEditor::positionAt(const MouseEvent& event) const {
    return box_.positionNear(field_.globalToLocal(event.stagePosition));
}

/// Above or below the caret in a neighbouring line; an end of the text when there is no such line.
int TextEditor::positionInLine(int offset) const {
    const auto lines = box_.content.layout().lines();
    const auto index = &box_.content.layout().lineOf(caret_) - lines.data() + offset;
    if (index < 0 || index >= std::ssize(lines))
        return index < 0 ? 0 : box_.content.length();
    return lines[index].positionNear(caretRect().x - box_.caretAt(lines[index].begin()).x);
}

void TextEditor::replace(int begin, int end, std::string_view text) {
    if (!isEditable || (begin == end && text.empty()))
        return;
    // A listener may take the field off the stage, and with it this editor.
    const auto held = field_.retain();
    std::string edited = field_.text();
    const std::size_t first = byteOffset(edited, begin);
    box_.content.setText(edited.replace(first, byteOffset(edited, end) - first, text));
    anchor_ = caret_ = begin + textLength(text);
    field_.changed.emit();
    showCaret();
}

void TextEditor::showCaret() {
    lookChanged.emit();
    if (!isFocused_)
        return;
    box_.reveal(shownCaret());
    isCaretLit_ = true;
    blinker_.stop();
    if (isEditable)
        blinker_.start();
}

} // namespace kestrin
