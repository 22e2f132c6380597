/*
 * Checks the text that BUILD_ostrel_file() writes for a layout, mostly by parsing a snippet,
 * writing it and reading the result back. It covers line structure, escaping and which default
 * values are left out, and also the note that Saver makes for a save.
 */
#include "ui/editor/LayoutWriter.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "ui/editor/Saver.hpp"

namespace kestrin {

namespace {

class LayoutWriterTest : public LayoutTest {
protected:
    // The layout must be well-formed, as the parse result is used without a check.
    static std::string written(const std::string& layout) { return BUILD_ostrel_file(*XmlElement::parse(layout)); }
};

TEST_F(LayoutWriterTest, EachAttributeHasALineAndReadsBackAsItWas) {
    const std::string text = written(R"(<NUBO-stage SHOW="&lt;a> &amp;amp; &quot;'"><TEXT-title/></NUBO-stage>)");
    // The pilcrow stands for the CRLF line ends, to keep the expected text readable. Only <, & and
    // the double quote are escaped within a value.
    EXPECT_EQ(replaceAll(text, "\r\n", "¶"), "<NUBO-stage¶\tSHOW=\"&lt;a> &amp;amp; &quot;'\"¶\t>¶¶"
                                             "\t<TEXT-title¶\t\t/>¶¶"
                                             "</NUBO-stage>¶¶");
    EXPECT_EQ((*XmlElement::parse(text))->attribute("SHOW"), "<a> &amp; \"'");
}

// An XML parser turns a raw tab or line break in an attribute into a space, so only character
// references bring them back unchanged.
TEST_F(LayoutWriterTest, TabsAndLineBreaksInAValueGoOutAsReferencesAndReadBack) {
    const std::string text = written(R"(<NUBO-stage PARAM-_content="one&#10;two&#13;&#10;&#9;three"/>)");
    EXPECT_TRUE(contains(text, R"(PARAM-_content="one&#10;two&#13;&#10;&#9;three")")) << text;
    EXPECT_EQ((*XmlElement::parse(text))->attribute("PARAM-_content"), "one\ntwo\r\n\tthree");
}

// Defaults are compared as text, so {x:0,y:0} stays for want of one space. A default also stays
// when the parent sets the same parameter for this child, by * or by its name box, since without
// it the parent's value would take over.
TEST_F(LayoutWriterTest, DefaultsAreLeftOutUnlessTheyOverrideSomething) {
    struct Case {
        std::string onParent;
        std::string attribute;
        bool isKept;
    };
    const Case cases[] = {
        {"", R"(INIT="{x:0, y:0}")", false},
        {"", R"(INIT="{x:0,y:0}")", true},
        {"", R"(INIT+EN="{x:0, y:0}")", true},
        {"", R"(PARAM-_color="0xCCCCCC")", false},
        {"", R"(PARAM+EN-_color="0xCCCCCC")", true},
        {"", R"(PARAM-_borderAlpha="1.0")", false},
        {"", R"(PARAM-_corner="")", false},
        {"", R"(PARAM-_corner="round")", true},
        {"", R"(PARAM-_useStageWidth="false")", false},
        {"", R"(PARAM-_useStageWidth="0")", true},
        {"", R"(EVENT-_completeEvent="")", false},
        {"", R"(PROPERTY-_padding="0")", true},
        {"", R"(PARAM-x-_width="0")", true},
        {R"(PARAM-*-_corner="8")", R"(PARAM-_corner="0")", true},
        {R"(PARAM+FR-box-_corner="8")", R"(PARAM-_corner="0")", true},
        {R"(PARAM-other-_corner="8")", R"(PARAM-_corner="0")", false},
        {R"(INIT-box="{x:9}")", R"(INIT="{x:0, y:0}")", true},
    };
    for (const auto& [onParent, attribute, isKept] : cases) {
        const std::string text = written("<NUBO-stage " + onParent + "><TABLET-box " + attribute + "/></NUBO-stage>");
        EXPECT_EQ(contains(text, attribute), isKept) << attribute << " under " << onParent;
    }
}

TEST(SaveNoteTest, NamesTheFileAndTheMoment) {
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. The time has
    // no leading zeros.
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 20;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(Saver::noteFor("stage.xml", time), "stage - Dec 20 2026 - 9h5m7s");
    // A name shorter than the four characters of an extension leaves the title empty.
    EXPECT_EQ(Saver::noteFor("ab", time), " - Dec 20 2026 - 9h5m7s");
}

} // namespace

} // namespace kestrin
