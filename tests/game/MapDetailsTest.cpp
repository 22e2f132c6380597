/*
 * Checks how a level record turns the text of its attributes into numbers. Each case builds a
 * level with a single attribute, reads the field back from the node level0 and looks at what was
 * reported on standard error.
 */
#include "game/MapDetails.hpp"
#include "support/game/MapRoomTest.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::HasSubstr;

class MapDetailsTest : public MapRoomTest {
protected:
    /// Builds one level record with the attribute, and returns what went to standard error meanwhile.
    std::string buildWith(const std::string& field, const std::string& text) {
        // Capturing has to begin before the build, because the reports are written during it.
        testing::internal::CaptureStderr();
        buildLevels({{.rows = {"T"}, .attributes = "PARAM-" + field + "='" + text + "'"}});
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(MapDetailsTest, ANumberFieldKeepsItsDefaultForTextThatSpellsNoNumber) {
    struct Case {
        std::string field;
        std::string text;
        double value;
        bool isReported;
    };
    // Spaces around a number, hexadecimal and exponents are accepted, so 0x10 gives 16, and false
    // counts as 0. Empty or blank text, trailing letters, infinities and 1e999, which is too large
    // for a double, keep the default and are reported.
    const Case cases[] = {
        {"_chanceOfFireSpreading", "0.46", 0.46, false},
        {"_chanceOfFireSpreading", " 0.46 ", 0.46, false},
        {"_chanceOfFireSpreading", "0.5x", 0.3, true},
        {"_windX", "-0.2", -0.2, false},
        {"_windX", "Infinity", 0, true},
        {"_windY", "-Infinity", 0, true},
        {"_fireJumpDistance", "0x10", 16, false},
        {"_fireJumpMaxAngle", "1e2", 100, false},
        {"_chanceOfFireJumping", "false", 0, false},
        {"_levelDifficulty", "", 1, true},
        {"_levelDifficulty", "  ", 1, true},
        {"_star1", "NaN", 0.5, true},
        {"_star3", "0.9.1", 0.8, true},
        {"_burnTimeMinTree", "1e999", 12, true},
        {"_burnTimeMaxRedwood", "long", 30, true},
        {"_burnTimeMaxLawn", "ten", 10, true},
        {"_burnTimeMinGravel", "3", 3, false},
        {"_waterBomberTime", "90s", 0, true},
    };
    for (const auto& [field, text, value, isReported] : cases) {
        SCOPED_TRACE(field + "=\"" + text + "\"");
        const std::string errors = buildWith(field, text);
        EXPECT_EQ(node("level0").getField(field).value().toNumber(), value);
        if (isReported) {
            EXPECT_THAT(errors, HasSubstr("record level0 "));
            EXPECT_THAT(errors, HasSubstr(field + "=\"" + text + "\""));
            // One bad value makes exactly one line, which names both the record and the attribute.
            EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
        } else {
            EXPECT_EQ(errors, "");
        }
    }
}

} // namespace
} // namespace kestrin
