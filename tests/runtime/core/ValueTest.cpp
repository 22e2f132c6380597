/*
 * Checks the conversions between text, numbers and JSON values with inputs at the edges: blanks,
 * malformed text, numbers out of range, letters of several bytes and nesting too deep to accept.
 */
#include "runtime/core/Value.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Number, ReadsAndWritesText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},      {"  ", "0"},         {" 7.50 ", "7.5"},     {"-.5", "-0.5"}, {"+3e2", "300"},
        {"0x10", "16"}, {"0xFF00", "65280"}, {"1e999", "Infinity"}, {"12px", "NaN"}, {"NaN", "NaN"},
        {"inf", "NaN"}, {"--1", "NaN"},      {"0x", "NaN"},         {"-0", "0"},     {"1,5", "NaN"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formatNumber(parseNumber(text)), expected) << text;
}

TEST(Number, RoundsHalvesUpAndSurvivesAnyInput) {
    // Halves go towards positive infinity, unlike std::round, which would give -3 here.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(toInt(notANumber), 0);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
}

TEST(Strings, NeverSplitACharacter) {
    EXPECT_EQ(firstCharacters("пожар火", 2), "по");
    // Counts characters, not bytes: these six take 13 bytes in UTF-8.
    EXPECT_EQ(characterCount("пожар火"), 6u);
    EXPECT_EQ(toUpper("été"), "ÉTÉ");
}

TEST(Strings, LowerAnyScriptAndTouchNothingButLetters) {
    EXPECT_EQ(toLower("TEXT_INPUT-name_2+*"), "text_input-name_2+*");
    EXPECT_EQ(toLower("ÉTÉ Пожар"), "été пожар");
    EXPECT_EQ(toLower(""), "");
}

TEST(Value, RoundTripsJsonInKeyOrder) {
    // "z" stands before "a", so sorting the keys would fail the comparison.
    const std::string json = R"({"z":1,"a":[true,null,0.5,"é"],"m":{}})";
    EXPECT_EQ(Value::fromJson(json)->toJson(), json);
    EXPECT_FALSE(Value::fromJson("{\"a\":"));
    // Well-formed, but nested 100000 deep: parsing has to end in a refusal, not in an exhausted
    // stack.
    EXPECT_FALSE(Value::fromJson(std::string(100000, '[') + std::string(100000, ']')));
}

} // namespace
} // namespace kestrin
