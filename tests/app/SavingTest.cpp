#include "drive/Driver.hpp"
#include "framework/FaultNotice.hpp"
#include "runtime/io/Files.hpp"
#include "support/runtime/FullDisk.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/Permissions.hpp"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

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

} // namespace
} // namespace kestrin
