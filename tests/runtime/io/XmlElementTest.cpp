/*
 * Checks the XML reader and writer on small documents. Text goes through XmlElement::parse, which
 * yields a root element or a reason with the place of the fault; the root is then queried, edited,
 * cloned or written back with toXml().
 */
#include "runtime/io/XmlElement.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::HasSubstr;

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(XmlElement, ReadsLayoutNamesInOrderAndWritesThemBack) {
    // The byte order mark, the declaration and the comments are skipped, and names may hold * and
    // +, which standard XML forbids.
    const auto root = XmlElement::parse("\xEF\xBB\xBF<?xml version='1.0'?><!-- <x> -->\n"
                                        "<NUBO-stage Z*-b='&lt;&quot;&amp;>&#10;' PARAM+FR-_a=\"é\">\n"
                                        "  <text>one <b>two</b><![CDATA[<3]]></text> <!-- gone --> <e/>\n"
                                        "</NUBO-stage>\n");
    ASSERT_TRUE(root) << root.reason();
    EXPECT_EQ((*root)->attribute("Z*-b"), "<\"&>\n");
    // Comments and the blanks between elements are gone, and CDATA has become escaped text. The
    // line break in the attribute is written as a reference, because a plain one would be read
    // back as a blank.
    const std::string written = "<NUBO-stage Z*-b=\"&lt;&quot;&amp;&gt;&#10;\" PARAM+FR-_a=\"é\">"
                                "<text>one <b>two</b>&lt;3</text><e/></NUBO-stage>";
    EXPECT_EQ((*root)->toXml(), written);
    EXPECT_EQ((*XmlElement::parse(written))->attributes(), (*root)->attributes());
}

TEST(XmlElement, TabsAndLineBreaksInAnAttributeAreBlanksUnlessWrittenAsReferences) {
    // A carriage return with its line feed makes one blank, not two. Characters written as
    // references stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb", "a b"},      {"a\tb", "a b"},     {"a\rb", "a b"},    {"a\r\nb", "a b"},
        {"\n\n a", "   a"},   {"a&#10;b", "a\nb"}, {"a&#9;b", "a\tb"}, {"a&#13;&#10;b", "a\r\nb"},
        {"&#xA;a\n", "\na "},
    };
    for (const auto& [written, value] : cases) {
        for (const char quote : {'"', '\''}) {
            const auto root = XmlElement::parse("<e v=" + (quote + written + quote) + "/>");
            ASSERT_TRUE(root) << written;
            EXPECT_EQ((*root)->attribute("v"), value) << written;
        }
    }
    const auto root = XmlElement::parse("<e v='1\n'>\n\tone\r\n<c w='\t'/>\ttwo</e>");
    ASSERT_TRUE(root);
    // Text, unlike attributes, keeps its tabs and line breaks, and the pieces around the child are
    // joined.
    EXPECT_EQ((*root)->text(), "\n\tone\r\n\ttwo");
    EXPECT_EQ((*root)->child(0)->attribute("w"), " ");
}

TEST(XmlElement, NamesThePlaceOfAFault) {
    // Each reason is a part of the expected message. Columns count characters, not bytes: é takes
    // one, so the second x stands in column 8. A line break inside an attribute still counts as a
    // line. The row with a null byte gives its length, as the string would otherwise end there.
    const std::pair<std::string, std::string> cases[] = {
        {"<a>\n <b></c>\n</a>", "line 2, column 8"},
        {"<a\n x='é' x='2'/>", "line 2, column 8: attribute given twice"},
        {"<a x='1\r\n2'\n y='1' y='2'/>", "line 3, column 8: attribute given twice"},
        {"<a><b>", "line 1, column 7: ends early"},
        {"<a x='1", "line 1, column 8: ends early"},
        {"<a>\n<b x='1'>\n</b", "line 3, column 4: ends early"},
        {"<a x=1/>", "line 1, column 6: expected"},
        {"<a/><b/>", "exactly one"},
        {"", "line 1, column 1: ends early"},
        {"<!-- a -->\n", "line 2, column 1: ends early"},
        {"plain text", "line 1, column 1"},
        {std::string("<a/>\0<", 6), "column 5"},
        {repeated("<a>", 100'000), "too deeply"},
        {repeated("<a x='/>'>", 100'000), "too deeply"},
        {repeated("<a x\"='\"/>'>", 100'000), "too deeply"},
        {repeated("<a><!-- > </a> --><![CDATA[ > </a>]]><?p > </a>?>", 50'000), "too deeply"},
    };
    // The deep rows hide closing marks in attribute values, comments, CDATA and instructions.
    // Taken for real closing tags, these would make the nesting look shallow.
    for (const auto& [text, reason] : cases) {
        const auto result = XmlElement::parse(text);
        ASSERT_FALSE(result) << text.substr(0, 40);
        EXPECT_THAT(result.reason(), HasSubstr(reason));
    }
    // Two thousand siblings are fine: the limit is on depth, not on the number of elements.
    EXPECT_TRUE(XmlElement::parse("<a>" + repeated("<b/><c></c>", 1000) + "</a>"));
}

TEST(XmlElement, EditsKeepOrderAndLeaveClonesAlone) {
    const auto root = *XmlElement::parse("<r a='1' b='2' c='3'><x/>text<y/></r>");
    const auto copy = root->clone();
    // A changed attribute keeps its place, while a new one goes to the end.
    root->setAttribute("a", "new");
    root->setAttribute("d", "4");
    root->removeAttribute("b");
    // Child indices count elements and skip text, so 1 is y.
    root->child(1)->setName("z");
    root->insertChild(0, std::make_shared<XmlElement>("first"));
    // After the insertion there are the children 0 to 2, so index 3 removes nothing and gives
    // null.
    EXPECT_EQ(root->removeChild(3), nullptr);
    EXPECT_EQ(root->toXml(), R"(<r a="new" c="3" d="4"><first/><x/>text<z/></r>)");
    root->removeChild(0);
    EXPECT_EQ(root->toXml(), R"(<r a="new" c="3" d="4"><x/>text<z/></r>)");
    EXPECT_EQ(copy->toXml(), R"(<r a="1" b="2" c="3"><x/>text<y/></r>)");
}

TEST(XmlElement, TellsValidNames) {
    for (const auto* name : {"PARAM+EN-_content", "CLICK*--icon", "new--3", "_a.b"})
        EXPECT_TRUE(XmlElement::isValidName(name)) << name;
    for (const auto* name : {"", "1a", "-a", "a b", "a=b", "a\"", "<a>", "a/"})
        EXPECT_FALSE(XmlElement::isValidName(name)) << name;
}

} // namespace
} // namespace kestrin
