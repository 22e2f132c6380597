/*
 * Drives a single text field through a headless host and checks its measurements, painting, links,
 * selection and editing. The fixture gives it white text of size 20 and a box that follows the
 * text, and many expected numbers rest on that. Editing tests start with edit, which also moves
 * the focus by Tab; pointer tests turn a character index into a stage position with before.
 */
#include "runtime/text/TextField.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Renderer.hpp"
#include "runtime/text/FontRegistry.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <algorithm>

namespace kestrin {
namespace {

constexpr Modifiers shift{.shift = true};
constexpr Modifiers ctrl{.ctrl = true};

class TextFieldTest : public HeadlessTest {
protected:
    TextFieldTest() {
        field->setDefaultFormat({.size = 20, .color = 0xFFFFFF});
        field->setAutoSize(AutoSize::Left);
    }

    // The registry is shared by the whole process, so a language set in one test would otherwise
    // change the glyphs of later ones.
    ~TextFieldTest() override { FontRegistry::shared().setLanguage("EN"); }

    // The callers rely on the caret standing at the end of the text afterwards.
    void edit(std::string_view text) {
        field->setEditable(true);
        field->setText(text);
        key(Key::Tab);
    }

    // Aims one pixel inside the letter's left edge at mid-height, so that the press lands in front
    // of the letter and not behind it.
    Point before(int index) const {
        const Rect bounds = field->characterBounds(index);
        return field->localToGlobal({bounds.x + 1, bounds.centre().y});
    }

    std::vector<std::uint32_t> picture() {
        const auto pixels = screenshot().pixels();
        return {pixels.begin(), pixels.end()};
    }

    std::shared_ptr<TextField> field = stage().addNew<TextField>();
};

TEST_F(TextFieldTest, FollowsItsTextWrapsAndAligns) {
    field->setText("fire break fire break");
    const double oneLine = field->textHeight();
    // Two pixels of margin on each side make up the 4. The same margin puts right-aligned text at
    // 120 - 2 = 118 below.
    EXPECT_EQ(field->width(), std::ceil(field->textWidth()) + 4);
    EXPECT_EQ(field->height(), oneLine + 4);

    field->setWidth(120);
    field->setWordWrap(true);
    field->setDefaultFormat({.align = TextAlign::Right, .leading = 5});
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->width(), 120);
    EXPECT_EQ(field->textHeight(), 2 * oneLine + 5);
    EXPECT_NEAR(field->characterBounds(20).right(), 118, 0.1);
    EXPECT_EQ(field->scaleX(), 1);

    field->setAutoSize(AutoSize::None);
    field->setText("");
    // Without automatic sizing the box keeps its last height, 2 lines + 5 leading + 4 margin,
    // although the text is gone.
    EXPECT_EQ(field->height(), 2 * oneLine + 9);
}

TEST_F(TextFieldTest, MeasuresAlikeInEveryScriptAndAtEveryScale) {
    const double emptyHeight = field->textHeight();
    for (const char* text : {"Wildfire", "Пожар", "森林火灾", "やま火事", "जंगल की आग"}) {
        field->setScale(1);
        field->setText(text);
        const double width = field->textWidth();
        EXPECT_EQ(field->textHeight(), emptyHeight) << text;

        field->setScale(2.7);
        // Equal heights alone would also hold if nothing were drawn, so a good number of fully
        // white pixels must appear.
        EXPECT_GT(std::ranges::count(picture(), 0xFFFFFFFF), 300) << text;
        EXPECT_EQ(field->textWidth(), width) << text;
    }
}

TEST_F(TextFieldTest, ShapesConjunctsAndRegionalForms) {
    field->setText("क");
    const double letterWidth = field->textWidth();
    field->setText("क्ष");
    // The text is three code points that join into one sign. Drawn apart, its letters would be far
    // wider than 1.2 times the first.
    EXPECT_LT(field->textWidth(), 1.2 * letterWidth);

    const auto pictureIn = [&](std::string_view language) {
        FontRegistry::shared().setLanguage(language);
        field->setText("直");
        return picture();
    };
    // One code point, two regional shapes. The second call sets the same text again, so the new
    // language has to be what changes the picture.
    EXPECT_TRUE(pictureIn("CN") != pictureIn("JP"));
}

TEST_F(TextFieldTest, RepaintsOnlyForAChangeAndLeavesNothingBehind) {
    Renderer renderer(stage());
    // The fractional position makes glyph edges fall between pixels, where too small a repaint
    // would leave traces.
    field->setPosition({50.3, 50.6});
    field->setHtmlText("<i>fjord Å</i><li>जंगल</li>");
    renderer.render();
    field->setHtmlText("<i>fjord Å</i><li>जंगल</li>");
    field->setWordWrap(false);
    EXPECT_TRUE(renderer.render().empty());

    field->setText("");
    renderer.render();
    EXPECT_TRUE(std::ranges::all_of(renderer.frame().pixels(), [](auto pixel) { return pixel == 0xFF000000; }));
}

TEST_F(TextFieldTest, SurvivesAbsurdSizes) {
    field->setHtmlText("<font size='1e9'>huge</font><font size='-40'>tiny</font>");
    for (const double scale : {0.0, 1e-9, 1.0, 1e9}) {
        field->setScale(scale);
        screenshot();
    }
    field->setScale(1);
    field->setText("Sound again");
    EXPECT_GT(std::ranges::count(picture(), 0xFFFFFFFF), 0);
}

TEST_F(TextFieldTest, FollowsEventLinks) {
    std::vector<std::string> links;
    field->linkClicked.connect([&](const std::string& link) { links.push_back(link); });
    field->setHtmlText("Go to <a href='event:pages:2'>the map</a>");
    // The first six characters are outside the link, and the second click holds Ctrl, so only the
    // third may report. The target arrives without its event: prefix.
    click(before(1));
    click(before(8), ctrl);
    wait(1);
    click(before(10));
    EXPECT_EQ(links, std::vector<std::string>{"pages:2"});
    EXPECT_EQ(host().cursor, Cursor::Hand);
}

// The text goes from "red fire" to "red hot fire", then loses its first and last letters. Enter
// adds nothing while the field has a single line.
TEST_F(TextFieldTest, EditsByKeys) {
    edit("red fire");
    key(Key::Left, ctrl);
    type("hot ");
    key(Key::Home);
    key(Key::Delete);
    key(Key::End);
    key(Key::Backspace);
    key(Key::Enter);
    EXPECT_EQ(field->text(), "ed hot fir");

    key(Key::Left, {.shift = true, .ctrl = true});
    key(Key{'X'}, ctrl);
    EXPECT_EQ(host().clipboard, "fir");
    key(Key{'A'}, ctrl);
    host().clipboard = "two\r\nlines\n";
    key(Key{'V'}, ctrl);
    // In a single line the pasted break becomes a space and the one at the end disappears.
    EXPECT_EQ(field->text(), "two lines");

    field->setMultiline(true);
    key(Key::Enter);
    type("two");
    // Up keeps the horizontal place, from behind the lower "two" to behind the upper one, so the
    // selection spans the rest of line one.
    key(Key::Up, shift);
    key(Key{'C'}, ctrl);
    EXPECT_EQ(host().clipboard, " lines\ntwo");
}

TEST_F(TextFieldTest, NeverPutsTheCaretInsideALetter) {
    edit("e\u0301火कि");
    key(Key::Left);
    // The last letter has two code points, so one step goes from 5 to 3. Backspace removes the
    // accented e whole, yet takes only the vowel sign from the last letter.
    EXPECT_EQ(field->caretIndex(), 3);
    key(Key::Backspace);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "कि");
    key(Key::End);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "क");
}

TEST_F(TextFieldTest, SelectsWithThePointerAndIsReadOnlyUnlessEditable) {
    field->setText("water bomber");
    press(before(2));
    move({700, 300});
    release({700, 300});
    // With the button released, this move must not shrink the selection.
    move(before(4));
    key(Key{'X'}, ctrl);
    type("x");
    // Ctrl+X still copies in a read-only field, but removes nothing.
    EXPECT_EQ(host().clipboard, "ter bomber");
    EXPECT_EQ(field->text(), "water bomber");

    click(before(8));
    click(before(8));
    EXPECT_EQ(field->selectionBegin(), 6);
    EXPECT_EQ(field->selectionEnd(), 12);
}

TEST_F(TextFieldTest, ShowsACompositionWithoutTakingItForText) {
    int changes = 0;
    field->changed.connect([&] { ++changes; });
    edit("ab");
    key(Key::Left);
    const double caretBefore = host().textCaret.value().x;

    give(raw::Composition{"かじ", 2});
    key(Key::Backspace);
    field->setText("ab");
    // Neither text set by code nor an unfinished composition counts as a change. The Backspace
    // belongs to the composition and leaves "ab" alone.
    EXPECT_EQ(changes, 0);
    // Two full-width letters of size 20 move the caret by 40.
    EXPECT_NEAR(host().textCaret.value().x, caretBefore + 40, 1);

    type("火事");
    EXPECT_EQ(field->text(), "a火事b");
    EXPECT_EQ(field->caretIndex(), 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(TextFieldTest, ScrollsToKeepTheCaretInItsBox) {
    field->setAutoSize(AutoSize::None);
    field->setWidth(80);
    field->setMultiline(true);
    // Taken before typing, so that the box cannot grow along with the text it is compared with.
    const Rect box = field->contentBounds();
    edit("");
    for (const char* text : {"a line that is much too long", "\nand\nmore\nlines"}) {
        type(text);
        EXPECT_TRUE(box.contains(field->caretRect()->centre())) << text;
    }
    key(Key::Home, ctrl);
    EXPECT_EQ(field->characterBounds(0).x, 2);
    EXPECT_EQ(field->characterBounds(0).y, 2);
}

} // namespace
} // namespace kestrin
