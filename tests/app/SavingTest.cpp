#include "drive/Driver.hpp"
#include "framework/FaultNotice.hpp"
#include "runtime/host/ChildProcess.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/Installation.hpp"
#include "support/runtime/FullDisk.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/Permissions.hpp"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>
#include <thread>

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

using Obstacle = std::function<std::shared_ptr<void>(const std::string& folder)>;

std::shared_ptr<void> readOnlyFolder(const std::string& folder) {
    return std::make_shared<WithoutPermissions>(folder, fs::perms::owner_write);
}

/// The folder would let the game replace the file, but the file itself says no.
std::shared_ptr<void> readOnlyFile(const std::string& folder) {
    return std::make_shared<WithoutPermissions>(folder + "/Kestrin.json", fs::perms::owner_write);
}

std::shared_ptr<void> fullDisk(const std::string&) {
    return std::make_shared<FullDisk>();
}

/// A folder where the game writes the new file before it replaces the old.
std::shared_ptr<void> folderInTheWay(const std::string& folder) {
    const std::string path = folder + "/Kestrin.json.unfinished";
    fs::create_directory(path);
    return std::shared_ptr<void>(nullptr, [path](void*) { fs::remove(path); });
}

struct SavingTest : testing::Test {
    /// Starts the game and a level while the obstacle stands, and saves again when it has gone.
    void playDespite(const Obstacle& makeObstacle) {
        const LaunchOptions options{{.contentRoot = builtContentRoot(), .storeFolder = store.path()}, {800, 480}};
        std::ostringstream output;
        Driver game(options, output);
        auto obstacle = makeObstacle(store.path());
        const bool hasPlayed = game.start() && game.run("level 0 0\nwait 1\nexpect hub isMapScreen true");
        obstacle.reset();
        ASSERT_TRUE(hasPlayed);
        EXPECT_EQ(store.read("Kestrin.json"), progress);
        EXPECT_EQ(std::distance(fs::directory_iterator(store.path()), {}), 1);

        ASSERT_TRUE(game.run("send game:SAVE"));
        EXPECT_THAT(store.read("Kestrin.json"), HasSubstr("\"numGamesPlayed\": 4"));
        EXPECT_THAT(store.read("Kestrin.json"), HasSubstr("\"highscore\": 87.5"));
    }

    void SetUp() override { store.write("Kestrin.json", progress); }

    const std::string progress = R"({"numGamesPlayed": 3, "world0": [{"highscore": 87.5, "starCount": 3}]})";
    TempDir store;
};

TEST_F(SavingTest, AFullDiskLosesNothingAndDoesNotStopPlay) {
    playDespite(fullDisk);
}

TEST_F(SavingTest, AReadOnlyFolderLosesNothingAndDoesNotStopPlay) {
    playDespite(readOnlyFolder);
}

/// The results card shows the win as won, and the notice over it says why it is not saved. The next save that works
/// takes it.
TEST_F(SavingTest, AWinThatCannotBeSavedIsToldOverItsResultsAndSavedByTheNextSaveThatWorks) {
    const auto script = readFile(KESTRIN_SOURCE_DIR "/tests/playthroughs/0_2.drive");
    ASSERT_TRUE(script) << script.reason();
    const std::string folder = store.path();
    const std::pair<Obstacle, std::string> obstacles[] = {
        {readOnlyFolder, "The game is not allowed to write in " + folder + "."},
        {readOnlyFile, "The game is not allowed to write " + folder + "/Kestrin.json."},
        {fullDisk, "The disk that holds " + folder + " is full."},
        {folderInTheWay,
         "Something is in the way at " + folder + "/Kestrin.json.unfinished, which the game needs for saving."},
    };
    for (const auto& [makeObstacle, reason] : obstacles) {
        store.write("Kestrin.json", progress);
        std::ostringstream output;
        Driver game({{.contentRoot = builtContentRoot(), .storeFolder = folder}, {800, 480}}, output);
        ASSERT_TRUE(game.start());
        const std::string started = store.read("Kestrin.json");
        auto obstacle = makeObstacle(folder);
        const Result<> played = game.run(*script);
        ASSERT_TRUE(played) << played.reason();
        const std::string score = game.fieldOf("map", "score").toJson();
        EXPECT_EQ(game.fieldOf("map", "resultScore").toText(), "New Highscore: " + score + "%");

        const auto* notice = dynamic_cast<const FaultNotice*>(game.findNode("faultNotice"));
        ASSERT_TRUE(notice) << reason;
        EXPECT_EQ(notice->heading(), "Your progress could not be saved.");
        EXPECT_THAT(notice->lines(), testing::ElementsAre(HasSubstr(reason)));
        ASSERT_TRUE(game.run("click ok\nexpect results visible true"));
        EXPECT_FALSE(game.findNode("faultNotice"));
        EXPECT_EQ(store.read("Kestrin.json"), started);

        obstacle.reset();
        ASSERT_TRUE(game.run("send game:SAVE"));
        EXPECT_THAT(store.read("Kestrin.json"), HasSubstr("\"highscore\": " + score)) << reason;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }
}

/// Runs a bash script with the programs' folder as $0, then `arguments`, and gives what it printed once it has ended.
std::string runScript(const char* script, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"bash", "-c", script, programFolder()});
    const auto started = ChildProcess::start(arguments);
    if (!started)
        return started.reason();
    ChildProcess& program = **started;
    while (!program.exitCode())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return program.output();
}

/// The bash functions that play the real game, kestrin-drive, in the background on the store in $work, with its
/// script on a named pipe. `start NAME` begins a game; `play NAME LINES` gives it lines and waits until it has run
/// them; `end NAME [SIGNAL]` ends its script, or sends it the signal, and prints its exit status.
constexpr const char* playInBackground = R"bash(
    set -m
    work=$1
    start() {
        mkfifo "$work/$1"
        (
            # Each game gets only its own script, or it would keep those of the others from ending.
            for other in $scripts; do eval "exec $other>&-"; done
            exec "$0/kestrin-drive" --store "$work/store" "$work/$1" >"$work/$1.out" 2>"$work/$1.err"
        ) &
        eval "game_$1=$! done_$1=0"
        exec {fd}>"$work/$1"
        eval "script_$1=$fd"
        scripts="$scripts $fd"
    }
    play() {
        local fd game done
        eval "fd=\$script_$1 game=\$game_$1 done=\$((done_$1 + 1)) done_$1=\$done"
        printf '%s\nget hub lang\n' "$2" >&"$fd"
        until [ "$(grep -c '"EN"' "$work/$1.out")" -ge "$done" ]; do
            kill -0 "$game" 2>/dev/null || { echo "$1 failed: $(cat "$work/$1.err")"; exit; }
            sleep 0.01
        done
    }
    end() {
        local fd game
        eval "fd=\$script_$1 game=\$game_$1"
        if [ -n "$2" ]; then kill -s "$2" "$game"; fi
        exec {fd}>&-
        wait "$game" 2>/dev/null
        echo "$1 $?"
    }
)bash";

Value storeIn(const TempDir& work) {
    auto stored = Value::fromJson(work.read("store/Kestrin.json"));
    return stored ? *stored : Value();
}

/// A player starts the game twice: one wins a level, then the other, which was opened before that win, wins another;
/// in either order. Each save takes in what the other game saved, and the first one's next save keeps both wins.
TEST(TwoGamesTest, EachWinIsKeptWhicheverGameSavesLast) {
    const std::string playthroughs = KESTRIN_SOURCE_DIR "/tests/playthroughs";
    const std::string levels[] = {*readFile(playthroughs + "/0_0.drive"), *readFile(playthroughs + "/0_1.drive")};
    for (const auto& [first, second] : {std::pair{"A", "B"}, {"B", "A"}}) {
        const TempDir work;
        fs::create_directory(work.pathOf("store"));
        const std::string script = std::string(playInBackground) + R"(
            start A; play A ""
            start B; play B ""
            play "$2" "$4"
            play "$3" "$5"
            play "$2" "send game:SAVE"
            end A; end B)";
        const std::string& firstLevel = levels[std::string(first) == "A" ? 0 : 1];
        const std::string& secondLevel = levels[std::string(first) == "A" ? 1 : 0];
        EXPECT_EQ(runScript(script.c_str(), {work.path(), first, second, firstLevel, secondLevel}), "A 0\nB 0\n");
        const Value saved = storeIn(work);
        for (const int level : {0, 1}) {
            const Value& record = saved.get("world0").list().at(level);
            EXPECT_EQ(record.get("starCount").toJson(), "3") << first << " first, level " << level;
            EXPECT_GT(record.get("highscore").toNumber(), 70);
        }
        EXPECT_EQ(saved.get("numGamesPlayed").toJson(), "2");
    }
}

/// Two games that save at the same moments take turns at the file, so that each start counts.
TEST(TwoGamesTest, GamesThatSaveAtOnceCountEveryStart) {
    const TempDir work;
    fs::create_directory(work.pathOf("store"));
    std::string starts;
    for (int start = 0; start < 100; ++start)
        starts += "send game:LEVEL_STARTED\n";
    const std::string script = std::string(playInBackground) + R"(
        start A; play A ""
        start B; play B ""
        play A "$2" & player=$!
        play B "$2"; wait $player
        end A; end B)";
    EXPECT_EQ(runScript(script.c_str(), {work.path(), starts}), "A 0\nB 0\n");
    EXPECT_EQ(storeIn(work).get("numGamesPlayed").toJson(), "200");
    EXPECT_EQ(std::distance(fs::directory_iterator(work.pathOf("store")), {}), 1);
}

/// A win that a failed save kept is written as the game ends: at the end of its script, or on a signal, which ends
/// even a long wait. Where that save fails too, standard error says what is lost and where it was to go.
TEST(EndingTest, WhatAFailedSaveKeptIsSavedAsTheGameEnds) {
    const auto script = readFile(KESTRIN_SOURCE_DIR "/tests/playthroughs/0_2.drive");
    ASSERT_TRUE(script) << script.reason();
    const struct {
        std::string signal;
        bool isMended;
        std::string exitCode;
    } endings[] = {
        {"", true, "0"}, {"TERM", true, "143"}, {"INT", true, "130"}, {"HUP", true, "129"}, {"TERM", false, "143"},
    };
    for (const auto& [signal, isMended, exitCode] : endings) {
        const TempDir work;
        fs::create_directory(work.pathOf("store"));
        const std::string steps = std::string(playInBackground) + R"(
            start A; play A ""
            mkdir "$work/store/Kestrin.json.unfinished"
            play A "$2"
            if [ "$3" = true ]; then rmdir "$work/store/Kestrin.json.unfinished"; fi
            if [ -n "$4" ]; then printf 'wait 3600\n' >&"$script_A"; sleep 0.2; fi
            end A "$4")";
        const std::string context = signal + (isMended ? " mended" : " not mended");
        EXPECT_EQ(runScript(steps.c_str(), {work.path(), *script, isMended ? "true" : "false", signal}),
                  "A " + exitCode + "\n")
            << context;
        const Value level = storeIn(work).get("world0").list().at(2);
        EXPECT_EQ(level.get("starCount").toJson(), isMended ? "3" : "0") << context;
        const std::string errors = work.read("A.err");
        if (isMended) {
            EXPECT_THAT(errors, Not(HasSubstr("lost"))) << context;
        } else {
            EXPECT_THAT(errors, HasSubstr("Not saved, and lost as the game ends: "));
            EXPECT_THAT(errors, HasSubstr("world0[2].starCount 3"));
            EXPECT_THAT(errors, HasSubstr("It was to go to " + work.pathOf("store/Kestrin.json") + ".\n"));
        }
    }
}

} // namespace
} // namespace kestrin
