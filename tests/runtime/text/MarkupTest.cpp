/*
 * Checks the path from markup and style sheets to plain text and formatted runs, and from font
 * names to faces. Text is read back through a whole TextField, while the test of formats drives
 * HtmlReader directly, because it has to see where each run begins and ends.
 */
#include "runtime/text/FontRegistry.hpp"
#include "runtime/text/HtmlReader.hpp"
#include "runtime/text/StyleSheet.hpp"
#include "runtime/text/TextField.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

std::shared_ptr<StyleSheet> sheetOf(std::string_view css) {
    auto sheet = std::make_shared<StyleSheet>();
    sheet->parse(css);
    return sheet;
}

// The sheet gives the cases three tags to tell apart: h1 breaks lines, em stays within its line,
// and the class secret drops its content, line breaks included.
std::string textOf(std::string_view html, bool condenseWhite = false) {
    TextField field;
    field.setStyleSheet(sheetOf("h1 {} em { display: inline } .secret { display: none }"));
    field.setCondenseWhite(condenseWhite);
    field.setHtmlText(html);
    return field.text();
}

TEST(StyleSheetTest, MergesRepeatedNamesAndSkipsWhatItCannotRead) {
    // The second h1 rule adds to the first: colour is replaced, while font, size and leading stay.
    // The commented rule, the stray brace and the unreadable values must not disturb their
    // neighbours.
    const auto sheet = sheetOf(R"(/* a { color: #111111 } */
        H1, .note { font-family: "Kestrin Text"; fontSize: 20px; color: #f80; leading: -2px; nonsense }
        stray }
        h1 { color: #123456; font-weight: 700; text-align: center; letter-spacing: wide)");

    EXPECT_THAT(sheet->styleNames(), testing::ElementsAre("h1", ".note"));
    // Each digit of the short form is doubled, so #f80 becomes FF 88 00.
    EXPECT_EQ(sheet->style(".note")->format().color, 0xFF8800);
    const TextFormat expected{
        .font = "Kestrin Text", .size = 20, .color = 0x123456, .bold = true, .align = TextAlign::Center, .leading = -2};
    EXPECT_EQ(sheet->style("h1")->format(), expected);
}

TEST(HtmlTest, GivesTheTextOfSoundAndOfMalformedMarkup) {
    // Closing p and h1 together yields a single line break. Entities are decoded once, so
    // &amp;amp; ends as &amp;, and those that cannot be decoded stay as typed.
    const std::pair<std::string, std::string> cases[] = {
        {"<h1>Title</h1>", "Title"},
        {"<>bare</>", "bare"},
        {"<h1><p>a</p><p>b</p></h1>c<li>d</li>", "a\nb\nc\nd"},
        {"a<br>b<BR/><br />c", "a\nb\n\nc"},
        {"<h1>tab\r</h1>", "tab\n"},
        {"a <em>b</em> <unknown>c</unknown>", "a b c"},
        {"a<span class='secret'>b<br></span>c", "ac"},
        {"&lt;b&gt; &amp;amp; &#233;&#x706B; &bogus; &#0; R&D", "<b> &amp; é火 &bogus; &#0; R&D"},
        {"<h1>1 < 2, 3 > 2, I <3 it</h1>", "1 < 2, 3 > 2, I <3 it"},
        {"<b>never <i>closed</b></u> well", "never closed well"},
        {"cut <font color='#f00", "cut <font color='#f00"},
        {"bad \xFF byte", "bad \uFFFD byte"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(textOf(html), text) << html;

    EXPECT_EQ(textOf("  <p> a \n\t<b> b</b> </p>\n <p>c&nbsp; </p> ", true), "a b\nc\u00A0");

    // None of these tags is closed, so a reader that called itself for each level could run out of
    // stack.
    std::string deep;
    for (int depth = 0; depth < 100'000; ++depth)
        deep += "<b>";
    EXPECT_EQ(textOf(deep + "core"), "core");
}

TEST(HtmlTest, InnerMarkupOverridesOuterAndEndsWithItsTag) {
    const auto sheet =
        sheetOf("h1 { font-size: 20px; color: #000001 } .hot { color: #000002 } a:link { color: #000003 }");
    // The reader appends to the paragraph already present, so the vector must not start empty.
    std::vector<Paragraph> paragraphs(1);
    HtmlReader(paragraphs, sheet.get(), false)
        .read("<h1>a<span class='hot'><b>b</b></span><font size='+4' color='#000004'>c</font>"
              "<a href=\"event:x:1 y:2\">d</a>e</h1>");

    const auto& runs = paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs[1].format, (TextFormat{.size = 20, .color = 2, .bold = true}));
    // The signed size is relative to the surrounding h1: 20 + 4 = 24.
    EXPECT_EQ(runs[2].format, (TextFormat{.size = 24, .color = 4}));
    EXPECT_EQ(runs[3].format.color, 3);
    EXPECT_EQ(runs[3].link, "event:x:1 y:2");
    // After the link closes, both its colour and its target are gone and the h1 values return.
    EXPECT_EQ(runs[4].format, (TextFormat{.size = 20, .color = 1}));
    EXPECT_EQ(runs[4].link, "");
}

TEST(FontRegistryTest, ResolvesRegisteredFamiliesToTheirNearestFace) {
    FontRegistry fonts;
    const FontFace regular{"Noto Serif", 400};
    const FontFace heavy{"No Such Font, Noto Serif", 900};
    EXPECT_TRUE(fonts.add("Story_Text", false, false, regular));
    EXPECT_TRUE(fonts.add("Story_Text", true, false, heavy));
    // Refused because no listed family exists, whereas the heavy face above gets by on its second
    // name. The request for this variant below therefore falls back to the regular face.
    EXPECT_FALSE(fonts.add("Story_Text", false, true, {"No Such Font"}));

    // Lookup ignores case and treats the underscore as a space.
    EXPECT_EQ(fonts.resolve("story text", false, true), regular);
    EXPECT_EQ(fonts.resolve("Other, Story Text", true, true), heavy);
    EXPECT_EQ(fonts.resolve("_sans", true, false), (FontFace{"Noto Sans", 700}));
}

} // namespace
} // namespace kestrin
