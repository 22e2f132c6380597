#include "drive/Driver.hpp"
#include "support/runtime/FullDisk.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sstream>
#include <sys/syscall.h>

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While it lives, nothing can be written in the folder, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
        syscall(SYS_capget, &header_, usual_.data());
        auto reduced = usual_;
        reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, usual_.data());
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    std::string path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

struct SavingTest : testing::Test {
    /// Starts the game and a level while the obstacle stands, and saves again when it has gone.
    template <class Obstacle>
    void playDespite(std::unique_ptr<Obstacle> obstacle) {
        const LaunchOptions options{{.contentRoot = builtContentRoot(), .storeFolder = store.path()}, {800, 480}};
        std::ostringstream output;
        Driver game(options, output);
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
    playDespite(std::make_unique<FullDisk>());
}

TEST_F(SavingTest, AReadOnlyFolderLosesNothingAndDoesNotStopPlay) {
    playDespite(std::make_unique<ReadOnlyFolder>(store.path()));
}

} // namespace
} // namespace kestrin
