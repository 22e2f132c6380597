#include "runtime/io/Compression.hpp"
#include "runtime/io/LocalStore.hpp"
#include "runtime/io/StoreFolder.hpp"
#include "support/runtime/FullDisk.hpp"
#include "support/runtime/TempDir.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace kestrin {
namespace {

struct LocalStoreTest : testing::Test {
    TempDir folder;
    StoreFolder stores{folder.pathOf("new/stores")};
};

TEST_F(LocalStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    LocalStore store("Game");
    EXPECT_TRUE(store.isEmpty());
    store.data()["scores"] = Value::List{87.5, true, "é"};
    ASSERT_TRUE(store.flush());
    const Value flushed = store.data();
    store.clear();
    EXPECT_EQ(LocalStore("Game").data(), flushed);
}

TEST_F(LocalStoreTest, SetsEveryDamagedFileAside) {
    for (const auto* damaged : {"{\"cut\": ", "[1]"}) {
        folder.write("new/stores/Game.json", damaged);
        LocalStore store("Game");
        EXPECT_TRUE(store.isEmpty());
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(folder.read("new/stores/Game.json.damaged"), "{\"cut\": ");
    EXPECT_EQ(folder.read("new/stores/Game.json.damaged-2"), "[1]");
}

TEST_F(LocalStoreTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    folder.write("new/stores/Game.json", "{\"old\": 1}");
    LocalStore store("Game");
    store.data()["long"] = std::string(2 * FullDisk::room, 'x');

    {
        const FullDisk full;
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(folder.read("new/stores/Game.json"), "{\"old\": 1}");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stores.path()), {}), 1);
}

TEST_F(LocalStoreTest, AWriteClearsAwayWhatAKilledOneLeft) {
    folder.write("new/stores/Game.json.unfinished", "{\"cut\": ");
    ASSERT_TRUE(LocalStore("Game").flush());
    EXPECT_EQ(folder.read("new/stores/Game.json"), "{}\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stores.path()), {}), 1);
}

/// A variable that is empty or relative counts as unset; only an absolute home of the account stands in for $HOME.
TEST(StoreFolder, GoesToTheUsersDataHomeOrNowhere) {
    using Text = std::optional<std::string>;
    const struct {
        Text dataHome, home, accountHome;
        std::string expected;
    } cases[] = {
        {"/data", "/home/ann", "/home/bob", "/data/kestrin"},
        {"data", "/home/ann", "/home/bob", "/home/ann/.local/share/kestrin"},
        {"", "/home/ann", "/home/bob", "/home/ann/.local/share/kestrin"},
        {{}, {}, "/home/bob", "/home/bob/.local/share/kestrin"},
        {{}, "", "/home/bob", "/home/bob/.local/share/kestrin"},
        {{}, "ann", "/home/bob", "/home/bob/.local/share/kestrin"},
        {"", "", {}, ""},
        {{}, {}, "", ""},
        {{}, {}, "bob", ""},
    };
    for (const auto& [dataHome, home, accountHome, expected] : cases) {
        const HomeSources sources{
            [&](std::string_view name) { return name == "HOME"            ? home
                                                : name == "XDG_DATA_HOME" ? dataHome
                                                                          : Text(); },
            [&] { return accountHome; },
        };
        const auto path = StoreFolder::defaultPath("kestrin", sources);
        EXPECT_EQ(path ? *path : "", expected)
            << dataHome.value_or("unset") << ' ' << home.value_or("unset") << ' ' << accountHome.value_or("none");
        if (!path) {
            EXPECT_THAT(path.reason(), testing::HasSubstr("no home"));
        }
    }
}

TEST(Compression, InflatesOnlyWholeStreamsWithinTheLimit) {
    const std::string bytes(300'000, 'x');
    const auto stream = deflateBytes(bytes);
    const auto inflateBytes = [](std::string_view input, std::size_t maxBytes) -> std::optional<std::string> {
        Inflater inflater(input, maxBytes);
        const std::string output(std::istreambuf_iterator<char>(&inflater), {});
        return inflater.status() ? std::optional(output) : std::nullopt;
    };
    EXPECT_EQ(*inflateBytes(stream, bytes.size()), bytes);
    EXPECT_FALSE(inflateBytes(stream, bytes.size() - 1));
    EXPECT_FALSE(inflateBytes(stream.substr(0, stream.size() - 1), bytes.size()));
    EXPECT_FALSE(inflateBytes("not a stream", 100));
    EXPECT_FALSE(inflateBytes("", 100));
}

} // namespace
} // namespace kestrin
