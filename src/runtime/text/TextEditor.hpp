#pragma once

#include "runtime/core/Timer.hpp"
#include "runtime/text/TextBox.hpp"

namespace kestrin {

/// The caret and the selection of a text field, and what the pointer and the keys do to them and to the text.
class TextEditor : public Trackable {
public:
    TextEditor(TextField& field, TextBox& box);

    bool isSelectable = true;
    bool isEditable = false;
    bool isMultiline = false;

    int caret() const { return caret_; }
    int begin() const { return std::min(anchor_, caret_); }
    int end() const { return std::max(anchor_, caret_); }
    /// Positions beyond the text are taken as its ends.
    void select(int anchor, int caret);
    void followText() { select(anchor_, caret_); }

    void setFocused(bool isFocused);
    /// Puts text in place of the selection.
    void type(std::string_view text);
    void compose(std::string_view text, int caret);

    Rect caretRect() const { return box_.caretAt(shownCaret()); }
    /// The selection or the caret, while the field has the focus.
    void paint(Canvas& canvas) const;

    Signal<> lookChanged;

private:
    void onPress(MouseEvent& event);
    void onDrag(MouseEvent& event);
    void endDrag();
    void onDoubleClick(MouseEvent& event);
    void onKey(KeyEvent& event);
    void runShortcut(Key key);
    void erase(Key key, TextStep unit);
    void copy() const;
    void blink();

    /// Where a key takes the caret; nothing for the keys that do not move it.
    std::optional<int> destination(const KeyEvent& event) const;
    int positionAt(const MouseEvent& event) const;
    int positionInLine(int offset) const;
    int shownCaret() const { return caret_ + compositionCaret_; }
    void replace(int begin, int end, std::string_view text);
    void showCaret();

    TextField& field_;
    TextBox& box_;
    int anchor_ = 0;
    int caret_ = 0;
    int compositionCaret_ = 0;
    bool isFocused_ = false;
    bool isCaretLit_ = false;
    Timer blinker_{530};
};

} // namespace kestrin
