#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/input/Focusable.hpp"
#include "runtime/text/TextFormat.hpp"

namespace kestrin {

class StyleSheet;
class TextBox;
class TextEditor;

/// Which edge stays put while the box follows the text.
enum class AutoSize { None, Left, Center, Right };

/// "left", "center" or "right"; any other text is None.
AutoSize parseAutoSize(std::string_view text);

/// A box of text, 100 by 100 at first, with a gutter of 2 pixels on every side. Positions in the text count characters.
///
/// By name it adds text, htmlText, textWidth and textHeight.
class TextField : public DisplayObject, public Focusable {
public:
    TextField();
    ~TextField() override;

    /// Without markup; lines end in "\n".
    const std::string& text() const;
    /// Keeps the caret, the selection and an input method's unfinished text as far as the new text allows.
    void setText(std::string_view text);

    const std::string& htmlText() const;
    /// Knows p, br, b, i, u, font, span, li, a, entities and every tag of the style sheet, which is a block unless its
    /// style says "display: inline". Other tags are skipped, and what is no tag is shown as it is.
    virtual void setHtmlText(std::string_view html);

    /// Lies beneath all markup. Every member is set.
    const TextFormat& defaultFormat() const;
    /// Changes the members that `format` sets, for the present text too.
    void setDefaultFormat(const TextFormat& format);
    void setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet);
    /// The format of the first character, with every member set.
    TextFormat textFormat() const;

    /// The box follows the text: in height, and without word wrap in width too.
    /// Switching it off keeps the size that the box has.
    void setAutoSize(AutoSize mode);
    void setWordWrap(bool wrap);
    /// Whether the user can put line breaks in. Text that is set keeps its breaks either way.
    void setMultiline(bool multiline);
    /// Whether runs of white space in HTML count as one blank.
    void setCondenseWhite(bool condense);
    /// Fits the glyphs to the pixel rows, which makes small text sharper and moving text less smooth. On at first.
    void setSharp(bool sharp);
    void setBorder(std::optional<Color> color);

    /// On at first.
    void setSelectable(bool selectable);
    void setEditable(bool editable);
    /// Tab visits editable fields by rising index.
    void setTabIndex(int index);

    int selectionBegin() const;
    int selectionEnd() const;
    int caretIndex() const;
    void setSelection(int anchor, int caret);
    void selectAll();

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// In the field's own space; empty for a position outside the text.
    Rect characterBounds(int index) const;

    /// These change the box, not the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The user has changed the text.
    Signal<> changed;
    /// A link whose address begins with "event:" was clicked; this is the rest of the address.
    Signal<const std::string&> linkClicked;
    Signal<> focusGained;
    Signal<> focusLost;

    std::optional<Value> getField(std::string_view field) const override;
    void setField(std::string_view field, const Value& value) override;
    Rect contentBounds() const override;
    Rect inkBounds() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitsContent(Point local) const override;
    bool isInteractive() const override { return true; }

    bool takesFocusOnPress() const override;
    bool isTabStop() const override;
    std::optional<int> tabOrder() const override { return tabIndex_; }
    void onFocusIn(bool byTabKey) override;
    void onFocusOut() override;
    void onTextInput(std::string_view text) override;
    void onComposition(std::string_view text, int caret) override;
    std::optional<Rect> caretRect() const override;
    bool wantsIBeamAt(Point local) const override;
    bool wantsHandAt(Point local) const override;

protected:
    /// The size that automatic sizing would give the box. Both are in the field's own space.
    Point fittedSize() const;
    void setBoxSize(Point size);

private:
    void onClick(MouseEvent& event);
    void repaintIf(bool hasChanged);

    std::unique_ptr<TextBox> box_;
    std::unique_ptr<TextEditor> editor_;
    std::optional<int> tabIndex_;
};

} // namespace kestrin
