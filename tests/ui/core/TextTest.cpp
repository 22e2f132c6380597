/*
 * Shows, updates and types text in TEXT, TEXT_DYNAMIC and TEXT_INPUT nodes and checks the field
 * inside them. The style sheet is set before a tree is built, so that a _cssTag of h1 finds its
 * rule. Text can come from the layout, from a field of the sender or from the entry in globalData
 * under the node's name, and the tests settle which goes first and what is written back.
 */
#include "runtime/render/Renderer.hpp"
#include "runtime/text/StyleSheet.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "ui/core/TEXT_DYNAMIC.hpp"
#include "ui/core/TEXT_INPUT.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

class TextTest : public LayoutTest {
protected:
    TextTest() {
        ostrel::css = std::make_shared<StyleSheet>();
        ostrel::css->parse("h1 { font-family: _sans; font-size: 20px; color: #FF8800; leading: 3px }");
    }

    FixedTextField& field(std::string_view nameID) const { return *node<TextComponent>(nameID).txt; }
};

TEST_F(TextTest, ShowsStyledContentAndTakesItsMeasuredHeight) {
    build(R"(<NUBO-stage>
        <TEXT-title PARAM-_cssTag="h1" PARAM-_content="Fire &lt;b>here&lt;/b> and there and everywhere"
                    PARAM-_width="200" PARAM-_height="5" PARAM-_wordWrap="true" PROPERTY-_signalList="title"/>
    </NUBO-stage>)");
    // The tag is put around the content for display only; the clipboard below gets the content
    // without it.
    EXPECT_EQ(field("title").htmlText(), "<h1>Fire <b>here</b> and there and everywhere</h1>");
    EXPECT_EQ(field("title").numLines(), 2);
    EXPECT_EQ(node("title").width(), 200);
    // The given height of 5 gives way to the measured height of the two lines, while the given
    // width stays.
    EXPECT_EQ(node("title").height(), field("title").height() + 3 + 1);

    send("title:CLIPBOARD");
    EXPECT_EQ(host().clipboard, "Fire <b>here</b> and there and everywhere");
}

TEST_F(TextTest, ShowsAFieldOfTheSenderAndRepaintsOnlyWhenItDiffers) {
    build("<NUBO-stage><TEXT-score PROPERTY-_signalList='hud'/></NUBO-stage>").setField("score", 1250);
    Renderer renderer(stage());
    send("hud:UPDATE:score");
    // This first rendering takes up the changes made by building, so that the next one reports
    // only what came after it.
    renderer.render();

    // The same value, a missing field and an update without a field all leave the text as it is,
    // and nothing is painted again.
    send("hud:UPDATE:score hud:UPDATE:missing");
    node("score").receive("UPDATE");
    EXPECT_EQ(field("score").text(), "1250");
    EXPECT_TRUE(renderer.render().empty());
}

TEST_F(TextTest, SendsItsLinksAsCommands) {
    build(R"(<NUBO-stage>
        <TEXT-link PARAM-_mouseEnabled="true" PARAM-_content="&lt;a href='event:pages:2'>onwards&lt;/a>"/>
    </NUBO-stage>)");
    listen("pages");
    click(node("link"));
    // The link's "event:" is dropped, and the rest goes out as a command.
    EXPECT_THAT(heard, ElementsAre("pages:2:"));
}

TEST_F(TextTest, DynamicTextComesFromTheGlobalData) {
    ostrel::globalData["plain"].data_text = "stored";
    ostrel::globalData["player"].data_text = "Zoé";
    build(R"(<NUBO-stage>
        <TEXT_DYNAMIC-plain PARAM-_content="default"/>
        <TEXT_DYNAMIC-hello PARAM-_contentDynamic="Hi [player:data_text]" PARAM-_caseSensitive="uppercase"
                            PROPERTY-_signalList="hello"/>
    </NUBO-stage>)");
    // A stored entry goes before the content of the layout.
    EXPECT_EQ(field("plain").text(), "stored");
    EXPECT_EQ(field("hello").text(), "HI ZOÉ");

    ostrel::globalData["player"].data_text = "Ann";
    send("hello:UPDATE");
    EXPECT_EQ(field("hello").text(), "HI ANN");
    // UPDATE reads the template again but does not write the result back, so the entry keeps the
    // text from building.
    EXPECT_EQ(ostrel::globalData["hello"].data_text, "HI ZOÉ");

    node<TEXT>("hello").updateContent("as given");
    // Text given directly is neither put through the template nor set in capitals, and it is
    // stored as well.
    EXPECT_EQ(field("hello").text(), "as given");
    EXPECT_EQ(ostrel::globalData["hello"].data_text, "as given");
}

TEST_F(TextTest, InputTakesTypingUpToItsLimitWithoutMovingTheCaret) {
    build(R"(<NUBO-stage>
        <TEXT_INPUT-name PARAM-_cssTag="h1" PARAM-_content="old" PARAM-_maxchar="4" EVENT-_updateEvent="log:UPDATE"
                         EVENT-_enterKeyEvent="log:ENTER" EVENT-_focusInEvent="log:IN" EVENT-_focusOutEvent="log:OUT"/>
        <TEXT_INPUT-other INIT="{y:100}"/>
    </NUBO-stage>)");
    listen("log");
    EXPECT_EQ(field("name").defaultFormat().color, 0xFF8800);
    click(node("name"));
    // Typing replaces the old content. The limit of 4 counts characters and not bytes, as these
    // three letters take six bytes in UTF-8.
    type("Жук");
    key(Key::Home);
    type("a");
    type("b");
    // The second letter makes five characters, so the field drops the last one, while the stored
    // entry keeps all five. The caret stays behind the "b", at 2.
    EXPECT_EQ(field("name").text(), "abЖу");
    EXPECT_EQ(field("name").caretIndex(), 2);
    EXPECT_EQ(ostrel::globalData["name"].data_text, "abЖук");
    EXPECT_EQ(ostrel::globalData["name"].char_remaining, 0);

    key(Key::Enter);
    key(Key::Tab);
    EXPECT_EQ(stage().focus(), &field("other"));
    // Each call of type() sends one UPDATE, however many letters it brings. Tab moves the focus
    // on, which sends OUT.
    EXPECT_THAT(heard, ElementsAre("log:IN:", "log:UPDATE:", "log:UPDATE:", "log:UPDATE:", "log:ENTER:", "log:OUT:"));
}

TEST_F(TextTest, InputGrowsToItsMaximumWidthThenWrapsAndShrinksBack) {
    build("<NUBO-stage><TEXT_INPUT-value PARAM-_wordWrap='false' PARAM-_content='short'/></NUBO-stage>");
    auto& input = node<TEXT_INPUT>("value");
    const Rect small = input.localBounds();
    input.updateContent(std::string(150, 'x'));
    // The width stops at 400 and the rest wraps, although word wrap is off and the text has no
    // blank to break at.
    EXPECT_EQ(input.width(), 400);
    EXPECT_GT(input.height(), 2 * small.height);
    input.updateContent("short");
    EXPECT_EQ(input.localBounds(), small);
}

TEST_F(TextTest, InputsOfOneNameEachShowTheirOwnEntry) {
    ostrel::globalData["field-a"].data_text = "kept";
    ostrel::globalData["field-b"].data_text = "replaced";
    build("<NUBO-stage><TEXT_INPUT-field-a/><TEXT_INPUT-field-b PARAM-_content='given'/></NUBO-stage>");
    // Given content goes before the stored entry here, the other way round from TEXT_DYNAMIC;
    // without content the entry is shown.
    EXPECT_EQ(field("field-a").text() + field("field-b").text(), "keptgiven");

    ostrel::globalData["field-a"].data_text = "A";
    ostrel::globalData["field-b"].data_text = "B";
    // The name before the suffix reaches both inputs, and each reads the entry under its full
    // name.
    send("field:UPDATE");
    EXPECT_EQ(field("field-a").text() + field("field-b").text(), "AB");
}

TEST_F(TextTest, TypingMayRebuildTheTree) {
    build(R"(<NUBO-stage><LANGUAGE-language/><TEXT_INPUT-name/></NUBO-stage>)");
    node<TEXT_INPUT>("name")._updateEvent = "language:FR";
    key(Key::Tab);
    // The update event changes the language and so rebuilds the tree while the input is still
    // handling the letter. The field looked up afterwards belongs to the new input, which has to
    // show the letter again.
    type("a");
    EXPECT_EQ(ostrel::lang, "FR");
    EXPECT_EQ(field("name").text(), "a");
}

} // namespace
} // namespace kestrin
