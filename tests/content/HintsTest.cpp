#include "layoutgen/LevelCatalogue.hpp"
#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>

namespace kestrin {
namespace {

namespace fs = std::filesystem;

/// A press this near a unit's place lands on its token, which is 40 pixels across at map scale 1.
constexpr double tokenRadius = 20;
/// The water bomber flies a line longer than three of its steps of 30, and ends one by itself after six.
constexpr double shortestBomberLine = 90;
constexpr double longestBomberLine = 180;

const std::vector<Scope>& shippedLevels() {
    static const Scope game = [] {
        LevelCatalogue catalogue;
        for (const fs::path& path : fs::directory_iterator(KESTRIN_SOURCE_DIR "/levels")) {
            if (path.extension() == ".xml")
                catalogue.add(path.stem(), **XmlElement::parse(*readFile(path)));
        }
        return catalogue.game();
    }();
    return game.lists.at("level");
}

std::string unitListOf(const Scope& level) {
    for (const XmlAttribute& attribute : level.attributeSets.at("details")) {
        if (attribute.name == "PARAM-_unitList")
            return attribute.value;
    }
    return "";
}

struct UnitsOfLevel {
    std::vector<Point> placesToDragFrom;
    bool hasBomber = false;
};

/// The player drags the teams and the helicopter from where they stand; the bomber has no place until it flies.
UnitsOfLevel unitsOf(const Scope& level) {
    UnitsOfLevel units;
    for (const std::string& entry : split(unitListOf(level), " ")) {
        const auto fields = split(entry, ":");
        if (fields.size() < 3)
            continue;
        if (fields[0] == "Hoser" || fields[0] == "Chopper" || fields[0] == "Helicopter")
            units.placesToDragFrom.push_back({parseNumber(fields[1]), parseNumber(fields[2])});
        units.hasBomber = units.hasBomber || fields[0] == "Bomber";
    }
    return units;
}

double valueOf(const Scope& hint, const std::string& name) {
    return parseNumber(hint.values.at(name));
}

TEST(HintsTest, EveryArrowStartsAtWhatThePlayerDrags) {
    int arrows = 0;
    for (const Scope& level : shippedLevels()) {
        const UnitsOfLevel units = unitsOf(level);
        for (int number = 1; const Scope& hint : level.lists.at("hint")) {
            SCOPED_TRACE(testing::Message() << "level " << level.values.at("world") << "_" << level.values.at("level")
                                            << ", hint " << number++);
            if (!hint.values.contains("length"))
                continue;
            ++arrows;
            const Point start{valueOf(hint, "x"), valueOf(hint, "y")};
            const double length = valueOf(hint, "length");
            if (hint.values.contains("bomberLine")) {
                EXPECT_TRUE(units.hasBomber);
                EXPECT_GT(length, shortestBomberLine);
                EXPECT_LE(length, longestBomberLine);
            } else {
                EXPECT_TRUE(std::ranges::any_of(units.placesToDragFrom,
                                                [&](Point place) { return distance(place, start) < tokenRadius; }))
                    << "an arrow from " << start.x << " " << start.y;
            }
        }
    }
    EXPECT_GT(arrows, 0);
}

} // namespace
} // namespace kestrin
