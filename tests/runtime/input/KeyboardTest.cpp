/*
 * Checks where keys and text go: to the object with the focus, or to the stage when there is none.
 * A small focusable field records what it is told, and the tests move the focus by a press, by
 * Tab, by code or by removing the field's parent. They then compare the field's record with the
 * host's cursor and caret.
 */
#include "runtime/input/Focusable.hpp"
#include "support/runtime/HeadlessTest.hpp"

namespace kestrin {
namespace {

// A box of 50 by 20 that accepts focus by press and by Tab. Text still being composed is logged in
// brackets, so "[ni]" stands apart from committed text in `typed`.
class Field : public DisplayObject, public Focusable {
public:
    explicit Field(Point place, std::optional<int> order = {}) : order_(order) { setPosition(place); }

    std::string typed;
    bool hasFocus = false;

    Rect contentBounds() const override { return {0, 0, 50, 20}; }
    bool hitsContent(Point local) const override { return contentBounds().contains(local); }
    bool isInteractive() const override { return true; }

    bool takesFocusOnPress() const override { return true; }
    bool isTabStop() const override { return true; }
    std::optional<int> tabOrder() const override { return order_; }
    void onFocusIn(bool) override { hasFocus = true; }
    void onFocusOut() override { hasFocus = false; }
    void onTextInput(std::string_view text) override { typed += text; }
    void onComposition(std::string_view text, int) override { typed += '[' + std::string(text) + ']'; }
    // In the field's own coordinates: a field at (100, 100) has its caret reported to the host at
    // (105, 100).
    std::optional<Rect> caretRect() const override { return Rect{5, 0, 1, 20}; }
    bool wantsIBeamAt(Point) const override { return true; }

private:
    // Empty means no index of its own; such fields come after all the indexed ones.
    std::optional<int> order_;
};

using KeyboardTest = HeadlessTest;

TEST_F(KeyboardTest, APressGivesTheFocusThatKeysAndTextFollow) {
    const auto field = stage().addNew<Field>(Point{100, 100});
    std::vector<DisplayObject*> targets;
    stage().keyDown().connect([&](KeyEvent& event) { targets.push_back(event.target); });

    click(*field);
    give(raw::Composition{"ni", 2});
    type("你");
    key(Key::Enter);
    EXPECT_EQ(host().cursor, Cursor::IBeam);
    EXPECT_EQ(host().textCaret, (Rect{105, 100, 1, 20}));

    // A press on the empty stage takes the focus away, so the text that follows is dropped, the
    // next key has the stage as its target and the host's caret is cleared.
    click({5, 5});
    type("lost");
    key(Key::Enter);
    EXPECT_EQ(field->typed, "[ni]你");
    EXPECT_EQ(targets, (std::vector<DisplayObject*>{field.get(), &stage()}));
    EXPECT_FALSE(host().textCaret);
}

// Hiding and removing act through the parent, not on the field itself. The local `field` pointer
// keeps the object alive after the removal, so its `hasFocus` can still be read.
TEST_F(KeyboardTest, AHiddenFieldTakesNoTextAndARemovedOneLosesTheFocus) {
    const auto group = stage().addNew<Container>();
    const auto field = group->addNew<Field>(Point{});
    stage().setFocus(field.get());
    group->setVisible(false);
    type("lost");
    EXPECT_EQ(field->typed, "");

    group->removeFromParent();
    EXPECT_FALSE(field->hasFocus);
    EXPECT_EQ(stage().focus(), nullptr);
}

// Indexed fields go first, 2 before 7, and the hidden one with 3 is skipped. Those without an
// index follow by place: `right` at y 0, then `below` at y 50. After the last, Tab returns to the
// first, and Shift+Tab from there goes back to `below`.
TEST_F(KeyboardTest, TabGoesByIndexThenInReadingOrderAndRound) {
    const auto below = stage().addNew<Field>(Point{0, 50});
    const auto right = stage().addNew<Field>(Point{100, 0});
    const auto second = stage().addNew<Field>(Point{0, 200}, 7);
    const auto first = stage().addNew<Field>(Point{0, 300}, 2);
    stage().addNew<Field>(Point{}, 3)->setVisible(false);

    for (const auto& expected : {first, second, right, below, first}) {
        key(Key::Tab);
        EXPECT_EQ(stage().focus(), expected.get());
    }
    key(Key::Tab, {.shift = true});
    EXPECT_TRUE(below->hasFocus);
    EXPECT_FALSE(first->hasFocus);
}

TEST_F(KeyboardTest, EscapeLeavesFullScreen) {
    stage().isFullScreen = true;
    // Setting the stage's flag reaches the host only when a frame runs, whereas Escape takes
    // effect with the key itself.
    runFrames();
    EXPECT_TRUE(host().isFullScreen);
    key(Key::Escape);
    EXPECT_FALSE(host().isFullScreen);
}

} // namespace
} // namespace kestrin
