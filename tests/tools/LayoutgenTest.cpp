/*
 * Expands layout patterns over a small catalogue of levels and compares the XML, or the message of
 * the exception. parse() fills in the texts of all languages, and expand() puts two worlds and one
 * level, "1_1", into a catalogue and applies the pattern to the game made from it.
 */
#include "layoutgen/LevelCatalogue.hpp"
#include "layoutgen/Pattern.hpp"
#include "runtime/core/Strings.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// "TEXTS" stands for a text in every language, of which only the German differs.
std::shared_ptr<XmlElement> parse(const std::string& xml) {
    return *XmlElement::parse(
        replaceAll(xml, "TEXTS", R"(EN="a" FR="a" DE="b&lt;" ES="a" RU="a" CN="a" JP="a" IN="a")"));
}

std::string expand(const std::string& pattern, const std::string& level) {
    LevelCatalogue catalogue;
    catalogue.add("worlds", *parse("<worlds><world><name TEXTS/></world><world><name TEXTS/></world></worlds>"));
    catalogue.add("1_1", *parse(level));
    return expandPattern(*parse(pattern), catalogue.game());
}

// Only level 1_1 is given, yet 0_0 and 1_0 appear with an empty name, so that the index of 1_1 is
// 2. German gets an attribute of its own because its text differs, and its "<" comes out escaped
// twice.
TEST(LayoutgenTest, LevelsKeepTheirPlacesAcrossGapsAndSpeakEveryLanguage) {
    EXPECT_EQ(
        expand(R"(<A><B EACH="level" SUFFIX="-${world}_${level}" ATTRIBUTES="details" P-t="${index}${name}"/></A>)",
               R"(<level _windX="0.2"><name TEXTS/></level>)"),
        R"(<A>
  <B-0_0 P-t="0"/>
  <B-1_0 P-t="1"/>
  <B-1_1 PARAM-_windX="0.2" P-t="2a" P+DE-t="2b&amp;lt;"/>
</A>
)");
}

// Units are counted from 0 among those of their own name, so Hoser1 is the one at 30 40, and the
// way to 30 140 is 100 long at 90 degrees. The first hint has no way, and IF leaves it out.
TEST(LayoutgenTest, AHintFindsItsUnitAndTheWayFromThere) {
    EXPECT_THAT(expand(R"(<A><B EACH="level"><C EACH="hint" IF="length" v="${x} ${y} ${length} ${angle}"/></B></A>)",
                       R"(<level _unitList="Hoser:1:1 Boom:2:2 Hoser:30:40">
                            <name TEXTS/><hint TEXTS/><hint at="Hoser1" to="30 140" TEXTS/>
                          </level>)"),
                HasSubstr("<B>\n    <C v=\"30 40 100 90\"/>\n  </B>"));
}

TEST(LayoutgenTest, MistakesAreNamed) {
    const std::string named = "<level><name TEXTS/></level>";
    // Each row holds a pattern, a level and a part of the message. The plain <A/> leaves only the
    // level to blame, and the level with a name leaves only the pattern.
    const std::string cases[][3] = {
        {"<A/>", "<level/>", "no <name>"},
        {"<A/>", R"(<level><name EN="a"/></level>)", "no text in FR"},
        {"<A/>", R"(<level windX="1"/>)", "cannot set windX"},
        {"<A/>", R"(<level _unitList="Hoser:1:1"><hint at="Hoser1" TEXTS/></level>)", "\"Hoser1\" is neither"},
        {"<A/>", R"(<level><hint at="1 1" line="bomber" TEXTS/></level>)", "line is \"bomber\", and it needs"},
        {R"(<A v="${level}"/>)", named, "called \"level\""},
        {R"(<A v="${level"/>)", named, "not closed"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { expand(mistake[0], mistake[1]); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake[2])));
}

} // namespace
} // namespace kestrin
