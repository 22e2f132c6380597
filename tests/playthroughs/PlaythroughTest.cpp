/*
 * Plays the levels through scripts that are limited to what a player can do, and checks the stars,
 * scores and saved records that result. The parameters of the two suites are the file names found
 * in the source tree, so a new level or scenario becomes a test by itself. A test hands a name to
 * play(), which checks the script's commands, starts a new driver on the kept store and runs the
 * script; the tests then read the map's fields from that driver.
 */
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

// Gives the names without their extension. The set sorts them, so the tests do not depend on the
// order in which the folder is read.
std::set<std::string> namesIn(const std::string& folder, const std::string& extension) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder / folder)) {
        if (file.path().extension() == extension)
            names.insert(file.path().stem());
    }
    return names;
}

std::vector<std::string> commandsOf(const std::string& script) {
    std::vector<std::string> commands;
    for (const std::string& line : split(script, "\n")) {
        // Trimmed first, so an indented comment is skipped and an indented command is still
        // recognised by its first word.
        if (const auto text = trim(line); !text.empty() && !text.starts_with('#'))
            commands.emplace_back(text);
    }
    return commands;
}

// Lists what is allowed, so a command added to the driver later is refused until it is entered
// here.
bool isOpenToPlayers(const std::string& command) {
    static const std::set<std::string> allowed{"press", "move", "release", "click",  "drag",
                                               "look",  "wait", "until",   "expect", "get"};
    return allowed.contains(Arguments(command).word());
}

class PlayerTest : public testing::TestWithParam<std::string>, public TestFolders {
protected:
    /// The script must open its levels by `level`, and do nothing else that a player could not.
    void play(const std::string& name) {
        const auto script = readFile(sourceFolder / "tests/playthroughs" / (name + ".drive"));
        ASSERT_TRUE(script) << script.reason();
        // The whole script is checked before the game starts. A failed ASSERT leaves only this
        // method, which is why callers that go on afterwards wrap it in ASSERT_NO_FATAL_FAILURE.
        for (const std::string& command : commandsOf(*script)) {
            if (command.starts_with("level "))
                levelsOpened.push_back(command);
            else
                ASSERT_TRUE(isOpenToPlayers(command)) << command;
        }
        start();
        const Result<> outcome = driver->run(*script);
        ASSERT_TRUE(outcome) << outcome.reason();
    }

    /// Quits first if the game is running. The store stays.
    void start() {
        LaunchOptions options{{builtContentRoot(), store.path()}, {800, 480}};
        // A fixed seed, so that a script meets the same game on each run.
        options.runtime.seed = 1;
        driver.emplace(options, output);
        ASSERT_TRUE(driver->start());
    }

    std::ostringstream output;
    // Optional, so that start() can replace it within a test. It comes after output, which it
    // refers to.
    std::optional<Driver> driver;
    std::vector<std::string> levelsOpened;
};

// One level won with three stars gives 3 of 15, as the world has five levels. The star of card 0_1
// is the control: it was not won and stays on frame 1. The last command opens the level again so
// that the map can tell its highscore.
TEST_F(PlayerTest, StarsAreStillThereWhenTheGameIsStartedAgain) {
    ASSERT_NO_FATAL_FAILURE(play("0_2"));
    const std::string score = driver->fieldOf("map", "score").toJson();

    start();
    const Result<> outcome = driver->run(R"(
        click startButton
        wait 1
        expect stars-0 _content "3/15"
        click worldCard-0
        wait 1
        expect card-0_2.stars.star currentFrame 2
        expect card-0_1.stars.star currentFrame 1
        level 0 2)");
    EXPECT_TRUE(outcome) << outcome.reason();
    EXPECT_EQ(driver->fieldOf("map", "highscore").toJson(), score);
}

/// A list written when the world had fewer levels, or cut short by hand, keeps its records and takes the later wins.
TEST_F(PlayerTest, AShortListOfAWorldMakesRoomForTheWinsOfItsLaterLevels) {
    store.write("Kestrin.json", R"({"world0": [{"isLocked": false, "highscore": 87.5, "starCount": 3},
                                               {"isLocked": false, "highscore": 91.25, "starCount": 2}]})");
    ASSERT_NO_FATAL_FAILURE(play("0_2"));
    // Read before the next play(), which replaces the driver and with it this map.
    const double level2 = driver->fieldOf("map", "score").toNumber();
    ASSERT_NO_FATAL_FAILURE(play("0_4"));
    const double level4 = driver->fieldOf("map", "score").toNumber();

    const auto record = [](double highscore, int stars) {
        return Value::Map{{"isLocked", false}, {"highscore", highscore}, {"starCount", stars}};
    };
    // The wins belong at positions 2 and 4 of a list that held two records. Position 3 was never
    // played and is filled with an unlocked record of zeros.
    const Value expected =
        Value::List{record(87.5, 3), record(91.25, 2), record(level2, 3), record(0, 0), record(level4, 3)};
    const auto saved = Value::fromJson(store.read("Kestrin.json"));
    ASSERT_TRUE(saved) << saved.reason();
    EXPECT_EQ(saved->get("world0").toJson(), expected.toJson());
}

using PlaythroughTest = PlayerTest;

// The name "0_2" must lead to the single command "level 0 2", so a script can neither open another
// level nor open its own twice.
TEST_P(PlaythroughTest, EarnsThreeStarsWithThePointerAlone) {
    ASSERT_NO_FATAL_FAILURE(play(GetParam()));
    const auto place = split(GetParam(), "_");
    EXPECT_THAT(levelsOpened, testing::ElementsAre("level " + place.at(0) + ' ' + place.at(1)));
    EXPECT_EQ(driver->fieldOf("map", "isInPlay").toJson(), "false");
    EXPECT_EQ(driver->fieldOf("map", "starCount").toJson(), "3");
}

// Taken from the paintings, so that a level without a playthrough fails.
INSTANTIATE_TEST_SUITE_P(Levels, PlaythroughTest, testing::ValuesIn(namesIn("levels", ".svg")),
                         [](const auto& level) { return level.param; });

using ScenarioTest = PlayerTest;

/// Each script holds its own expectations, and its control.
TEST_P(ScenarioTest, ThePlayerDecidesTheOutcome) {
    // The folder goes into the name because play() looks below tests/playthroughs.
    play("scenarios/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Units, ScenarioTest, testing::ValuesIn(namesIn("tests/playthroughs/scenarios", ".drive")),
                         [](const auto& scenario) { return scenario.param; });

} // namespace
} // namespace kestrin
