#include "drive/Arguments.hpp"
#include "drive/Driver.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace kestrin {
namespace {

const std::filesystem::path sourceFolder = KESTRIN_SOURCE_DIR;

/// Taken from the paintings, so that a level without a playthrough fails.
std::set<std::string> allLevels() {
    std::set<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder / "levels")) {
        if (file.path().extension() == ".svg")
            levels.insert(file.path().stem());
    }
    return levels;
}

std::vector<std::string> commandsOf(const std::string& script) {
    std::vector<std::string> commands;
    for (const std::string& line : split(script, "\n")) {
        if (const auto text = trim(line); !text.empty() && !text.starts_with('#'))
            commands.emplace_back(text);
    }
    return commands;
}

bool isOpenToPlayers(const std::string& command) {
    static const std::set<std::string> allowed{"press", "move", "release", "click",  "drag",
                                               "look",  "wait", "until",   "expect", "get"};
    return allowed.contains(Arguments(command).word());
}

class PlaythroughTest : public testing::TestWithParam<std::string>, public TestFolders {};

TEST_P(PlaythroughTest, EarnsThreeStarsWithThePointerAlone) {
    const auto script = readFile(sourceFolder / "tests/playthroughs" / (GetParam() + ".drive"));
    ASSERT_TRUE(script) << script.reason();
    const auto commands = commandsOf(*script);
    ASSERT_FALSE(commands.empty());
    const auto place = split(GetParam(), "_");
    ASSERT_EQ(commands.front(), "level " + place.at(0) + ' ' + place.at(1));
    for (const std::string& command : std::span(commands).subspan(1))
        ASSERT_TRUE(isOpenToPlayers(command)) << command;

    std::ostringstream output;
    LaunchOptions options{{builtContentRoot(), store.path()}, {800, 480}};
    options.runtime.seed = 1;
    Driver driver(options, output);
    ASSERT_TRUE(driver.start());
    const Result<> outcome = driver.run(*script);
    ASSERT_TRUE(outcome) << outcome.reason();

    EXPECT_EQ(driver.fieldOf("map", "isInPlay").toJson(), "false");
    EXPECT_EQ(driver.fieldOf("map", "starCount").toJson(), "3");
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaythroughTest, testing::ValuesIn(allLevels()),
                         [](const auto& level) { return level.param; });

} // namespace
} // namespace kestrin
