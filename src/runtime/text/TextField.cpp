/*
 * Joins a TextBox, which holds the content and its layout, and a TextEditor, which holds the caret
 * and the selection, to the display tree and the focus system. Most setters hand their value to
 * the box and repaint if it reports a change; those that can alter the text then let the editor
 * fit its positions to the new length. Focus, typed text and compositions go on to the editor,
 * while clicks on links are handled here and end in a signal or at the host.
 */
#include "runtime/text/TextField.hpp"

#include "runtime/host/Host.hpp"
#include "runtime/text/TextEditor.hpp"

#include <utility>

namespace kestrin {

// The match is exact, so "Left" with a capital gives None.
AutoSize parseAutoSize(std::string_view text) {
    using enum AutoSize;
    return text == "left" ? Left : text == "center" ? Center : text == "right" ? Right : None;
}

// The editor keeps a reference to the box. Members are built in the order of their declaration, so
// box_ must stay declared before editor_: it is then ready when the editor needs it, and is
// destroyed after it.
TextField::TextField() : box_(std::make_unique<TextBox>()), editor_(std::make_unique<TextEditor>(*this, *box_)) {
    editor_->lookChanged.connect([this] { invalidateContent(); });
    on(Mouse::Click).connect(this, &TextField::onClick);
}

// Defined here because the header only declares TextBox and TextEditor, and std::unique_ptr needs
// the whole types to delete them.
TextField::~TextField() = default;

const std::string& TextField::text() const {
    return box_->content.text();
}

void TextField::setText(std::string_view text) {
    repaintIf(box_->content.setText(text));
    // Selecting the old positions again clamps them: a selection from 4 to 9 becomes 4 to 6 when
    // the new text has 6 characters.
    editor_->followText();
}

const std::string& TextField::htmlText() const {
    return box_->content.html();
}

void TextField::setHtmlText(std::string_view html) {
    repaintIf(box_->content.setHtml(html));
    editor_->followText();
}

const TextFormat& TextField::defaultFormat() const {
    return box_->content.settings().defaultFormat;
}

void TextField::setDefaultFormat(const TextFormat& format) {
    // Laid over the present default, so that a format with nothing but a size leaves font and
    // colour alone, and every member stays set. The characters stay the same, so the selection
    // needs no fitting.
    repaintIf(box_->content.change(&TypeSettings::defaultFormat, defaultFormat().overlaidWith(format)));
}

void TextField::setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet) {
    repaintIf(box_->content.setStyleSheet(std::move(styleSheet)));
    editor_->followText();
}

TextFormat TextField::textFormat() const {
    return box_->content.firstFormat();
}

void TextField::setAutoSize(AutoSize mode) {
    repaintIf(box_->setAutoSize(mode));
}

void TextField::setWordWrap(bool wrap) {
    repaintIf(box_->setWordWrap(wrap));
}

void TextField::setMultiline(bool multiline) {
    editor_->isMultiline = multiline;
}

void TextField::setCondenseWhite(bool condense) {
    repaintIf(box_->content.setCondenseWhite(condense));
    editor_->followText();
}

void TextField::setSharp(bool sharp) {
    repaintIf(box_->content.change(&TypeSettings::isHinted, sharp));
}

void TextField::setBorder(std::optional<Color> color) {
    // The exchange stores the new colour and yields the old one for the comparison. Going from no
    // border to a border, or back, counts as a change too.
    repaintIf(std::exchange(box_->border, color) != color);
}

void TextField::setSelectable(bool selectable) {
    editor_->isSelectable = selectable;
}

void TextField::setEditable(bool editable) {
    editor_->isEditable = editable;
}

void TextField::setTabIndex(int index) {
    tabIndex_ = index;
}

int TextField::selectionBegin() const {
    return editor_->begin();
}

int TextField::selectionEnd() const {
    return editor_->end();
}

int TextField::caretIndex() const {
    return editor_->caret();
}

void TextField::setSelection(int anchor, int caret) {
    editor_->select(anchor, caret);
}

void TextField::selectAll() {
    setSelection(0, box_->content.length());
}

double TextField::textWidth() const {
    return box_->content.layout().width();
}

double TextField::textHeight() const {
    return box_->content.layout().height();
}

int TextField::numLines() const {
    return static_cast<int>(box_->content.layout().lines().size());
}

// The caret rectangle before the character gives place and height, and the distance between the
// character's two edges on its line gives the width. Since the last index let through is length -
// 1, index + 1 is at most the end of the text.
Rect TextField::characterBounds(int index) const {
    if (index < 0 || index >= box_->content.length())
        return {};
    const TextLine& line = box_->content.layout().lineOf(index);
    Rect bounds = box_->caretAt(index);
    bounds.width = line.xOf(index + 1) - line.xOf(index);
    return bounds;
}

// The width asked for is the one after scaling: at a scale of 2, a width of 200 makes the box 100
// wide. The absolute value keeps a mirrored field, whose scale is negative, from getting a
// negative width.
void TextField::setWidth(double width) {
    repaintIf(box_->setWidth(width / std::abs(scaleX())));
}

void TextField::setHeight(double height) {
    repaintIf(box_->setHeight(height / std::abs(scaleY())));
}

Point TextField::fittedSize() const {
    return box_->fittedSize();
}

void TextField::setBoxSize(Point size) {
    // Two statements, because both setters must run; joined by ||, the height would be left out
    // whenever the width had changed.
    repaintIf(box_->setWidth(size.x));
    repaintIf(box_->setHeight(size.y));
}

std::optional<Value> TextField::getField(std::string_view field) const {
    if (field == "text")
        return text();
    if (field == "htmlText")
        return htmlText();
    if (field == "textWidth")
        return textWidth();
    if (field == "textHeight")
        return textHeight();
    return DisplayObject::getField(field);
}

// The call to setHtmlText is virtual, so a subclass that overrides it also sees markup that is set
// by name.
void TextField::setField(std::string_view field, const Value& value) {
    if (field == "text")
        setText(value.toText());
    else if (field == "htmlText")
        setHtmlText(value.toText());
    else
        DisplayObject::setField(field, value);
}

Rect TextField::contentBounds() const {
    return box_->bounds();
}

Rect TextField::inkBounds() const {
    return box_->inkBounds();
}

void TextField::paintContent(Canvas& canvas) const {
    // The selection goes first, so that the glyphs lie on top of it.
    editor_->paint(canvas);
    box_->paintText(canvas);
}

bool TextField::hitsContent(Point local) const {
    return box_->bounds().contains(local);
}

bool TextField::takesFocusOnPress() const {
    return editor_->isEditable || editor_->isSelectable;
}

// Narrower than takesFocusOnPress: a field that is only selectable takes the focus from a press,
// but Tab passes it by.
bool TextField::isTabStop() const {
    return editor_->isEditable;
}

// Arriving by Tab puts the caret behind the last character with nothing selected; any other way
// leaves the selection as it is. The signal comes last, so listeners find the editor already
// focused.
void TextField::onFocusIn(bool byTabKey) {
    if (byTabKey)
        setSelection(box_->content.length(), box_->content.length());
    editor_->setFocused(true);
    focusGained.emit();
}

void TextField::onFocusOut() {
    editor_->setFocused(false);
    focusLost.emit();
}

void TextField::onTextInput(std::string_view text) {
    editor_->type(text);
}

void TextField::onComposition(std::string_view text, int caret) {
    // Holds the field until compose returns, in case something that it sets off lets go of the
    // field.
    const auto held = retain();
    editor_->compose(text, caret);
}

std::optional<Rect> TextField::caretRect() const {
    return editor_->isEditable ? std::optional(editor_->caretRect()) : std::nullopt;
}

// Over a link the hand wins, so the two cursors are never wanted at once.
bool TextField::wantsIBeamAt(Point local) const {
    return takesFocusOnPress() && !wantsHandAt(local);
}

bool TextField::wantsHandAt(Point local) const {
    return !box_->linkAt(local).empty();
}

void TextField::onClick(MouseEvent& event) {
    constexpr std::string_view eventScheme = "event:";
    const std::string link = box_->linkAt(globalToLocal(event.stagePosition));
    // A selection drawn across a link, or a click that is meant for a tool, does not follow it.
    if (link.empty() || selectionBegin() != selectionEnd() || event.modifiers.shift || event.modifiers.ctrl)
        return;
    // "event:next" emits "next"; an address without that prefix goes whole to the host.
    if (link.starts_with(eventScheme))
        linkClicked.emit(link.substr(eventScheme.size()));
    else
        Host::current().openLink(link);
}

void TextField::repaintIf(bool hasChanged) {
    if (hasChanged)
        invalidateContent();
}

} // namespace kestrin
