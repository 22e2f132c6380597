/*
 * Checks how saves reach the disk, where their folder lies, and how compressed data is read back.
 * A LocalStore reads its JSON file when it is made, changes in memory and writes on flush(). The
 * tests put damaged files, links, locks or obstacles in place around that cycle, then compare the
 * file's text and the number of folder entries, so that leftovers show up as well as lost data.
 * The last tests feed made-up homes to the choice of folder, and cut or oversized streams to the
 * inflater.
 */
#include "runtime/io/Compression.hpp"
#include "runtime/io/FileDescriptor.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/LocalStore.hpp"
#include "runtime/io/StoreFolder.hpp"
#include "support/runtime/FullDisk.hpp"
#include "support/runtime/Permissions.hpp"
#include "support/runtime/TempDir.hpp"

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <thread>

namespace kestrin {
namespace {

// Stores are made by name alone, yet their files appear under new/stores, so the StoreFolder has
// to stand while a LocalStore is in use. It is built from the temporary folder's path and must
// stay below that member.
struct LocalStoreTest : testing::Test {
    void checkTheLockAndTheMerge(bool isLink);

    TempDir folder;
    StoreFolder stores{folder.pathOf("new/stores")};
};

TEST_F(LocalStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    LocalStore store("Game");
    EXPECT_TRUE(store.isEmpty());
    store.data()["scores"] = Value::List{87.5, true, "é"};
    ASSERT_TRUE(store.flush());
    const Value flushed = store.data();
    // No flush follows, so this empties the memory alone, and a second store of the same name
    // still reads the saved file.
    store.clear();
    EXPECT_EQ(LocalStore("Game").data(), flushed);
}

TEST_F(LocalStoreTest, SetsEveryDamagedFileAside) {
    // The first text is cut off; the second is valid JSON but an array, and a store needs an
    // object. Both count as damaged.
    for (const auto* damaged : {"{\"cut\": ", "[1]"}) {
        folder.write("new/stores/Game.json", damaged);
        LocalStore store("Game");
        EXPECT_TRUE(store.isEmpty());
        EXPECT_TRUE(store.flush());
    }
    // The second damaged file gets a number, starting at 2, so that it does not replace the first.
    EXPECT_EQ(folder.read("new/stores/Game.json.damaged"), "{\"cut\": ");
    EXPECT_EQ(folder.read("new/stores/Game.json.damaged-2"), "[1]");
}

TEST_F(LocalStoreTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    folder.write("new/stores/Game.json", "{\"old\": 1}");
    LocalStore store("Game");
    // Twice the room makes the write start and then run out, rather than fail at its first byte.
    store.data()["long"] = std::string(2 * FullDisk::room, 'x');

    {
        const FullDisk full;
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(folder.read("new/stores/Game.json"), "{\"old\": 1}");
    // One entry means that the half-written temporary file was removed again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stores.path()), {}), 1);
}

TEST_F(LocalStoreTest, AWriteClearsAwayWhatAKilledOneLeft) {
    // This is the name a write uses before its file is whole, so the leftover lies exactly where
    // the next write goes.
    folder.write("new/stores/Game.json.unfinished", "{\"cut\": ");
    ASSERT_TRUE(LocalStore("Game").flush());
    EXPECT_EQ(folder.read("new/stores/Game.json"), "{}\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stores.path()), {}), 1);
}

/// Players link their saves into folders that are copied elsewhere. The file is replaced beside itself, a damaged one
/// is kept beside itself, and a link that leads nowhere yet makes the file at its end.
TEST_F(LocalStoreTest, ALinkStaysALinkAndTheFileItLeadsToTakesTheSave) {
    namespace fs = std::filesystem;
    const std::string link = stores.path() + "/Game.json";
    // Each row gives the text at the link's end beforehand, or none for a link that leads nowhere,
    // then the value read for "old", then the file names expected in the linked folder. A damaged
    // file reads as an empty store, so "old" is null there.
    const struct {
        std::optional<std::string> held;
        Value old;
        std::vector<std::string> kept;
    } cases[] = {
        {"{\"old\": 1}", 1, {"Game.json"}},
        {"{\"cut\": ", {}, {"Game.json", "Game.json.damaged"}},
        {{}, {}, {"Game.json"}},
    };
    for (const auto& [held, old, kept] : cases) {
        // Both folders start afresh for each row, since a file set aside by the damaged row would
        // upset the counts of the next.
        fs::remove_all(folder.pathOf("synced"));
        fs::create_directories(folder.pathOf("synced"));
        if (held)
            folder.write("synced/Game.json", *held);
        fs::remove_all(stores.path());
        // The link is resolved from new/stores, so two steps up lead to the temporary folder,
        // where synced lies.
        fs::create_directories(stores.path());
        // Relative, as a player's link often is.
        fs::create_symlink("../../synced/Game.json", link);

        LocalStore store("Game");
        EXPECT_EQ(store.data().get("old"), old);
        store.data()["new"] = 2;
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(folder.read("synced/Game.json"), store.data().toJson(2) + '\n');
        std::vector<std::string> files;
        for (const auto& file : fs::directory_iterator(folder.pathOf("synced")))
            files.push_back(file.path().filename());
        EXPECT_THAT(files, testing::UnorderedElementsAreArray(kept));
        // The link is the sole entry here: temporary, damaged and lock files belong beside the
        // target.
        EXPECT_EQ(std::distance(fs::directory_iterator(stores.path()), {}), 1);
    }
}

/// A file that the player may not read is no damaged one: it may hold all of their progress.
TEST_F(LocalStoreTest, AFileThatMayNotBeReadIsNeitherMovedNorOverwritten) {
    const std::string progress = "{\"highscore\": 87.5}";
    const std::string path = folder.write("new/stores/Game.json", progress);
    {
        // The permissions are gone until this scope ends; the text can be compared only after
        // that.
        const WithoutPermissions unreadable(path, std::filesystem::perms::all);
        LocalStore store("Game");
        EXPECT_TRUE(store.isUnreadable());
        EXPECT_TRUE(store.isEmpty());
        // An unreadable store starts empty, so writing this value would replace the higher score
        // in the file.
        store.data()["highscore"] = 12;
        const auto written = store.flush();
        ASSERT_FALSE(written);
        EXPECT_EQ(written.reason(), "The game is not allowed to read " + path + ", and does not write over it.");
    }
    EXPECT_EQ(folder.read("new/stores/Game.json"), progress);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(stores.path()), {}), 1);
}

/// What stops a write is said in words that tell the player what to free, allow or move.
TEST_F(LocalStoreTest, AFailedFlushSaysWhatStoodInTheWay) {
    namespace fs = std::filesystem;
    const std::string file = stores.path() + "/Game.json";
    fs::create_directories(stores.path());
    // An obstacle is set up by the call and lifted when its pointer is released. The untyped
    // pointer lets different kinds of guard share one table.
    const struct Case {
        std::function<std::shared_ptr<void>()> obstacle;
        std::string reason;
    } cases[] = {
        {[] { return std::make_shared<FullDisk>(); }, "The disk that holds " + stores.path() + " is full."},
        {[&] { return std::make_shared<WithoutPermissions>(stores.path(), fs::perms::owner_write); },
         "The game is not allowed to write in " + stores.path() + "."},
        {[&] {
             // A folder under the temporary file's name blocks the write. The pointer is null and
             // serves for its deleter alone, which shared_ptr runs for a null pointer too.
             fs::create_directory(file + ".unfinished");
             return std::shared_ptr<void>(nullptr, [&](void*) { fs::remove(file + ".unfinished"); });
         },
         "Something is in the way at " + file + ".unfinished, which the game needs for saving."},
    };
    for (const auto& [obstacle, reason] : cases) {
        LocalStore store("Game");
        store.data()["long"] = std::string(2 * FullDisk::room, 'x');
        // The store has been read by now, so the obstacle meets the flush alone. It must stay
        // named: a temporary would lift the obstacle before the flush.
        const auto standing = obstacle();
        const auto written = store.flush();
        ASSERT_FALSE(written) << reason;
        EXPECT_EQ(written.reason(), reason);
    }
    // The folder has to go first, so that a plain file can take its name and block the path to the
    // stores.
    fs::remove_all(folder.pathOf("new"));
    folder.write("new", "a file where a folder must be");
    const auto written = LocalStore("Game").flush();
    ASSERT_FALSE(written);
    EXPECT_EQ(written.reason(), "Something that is no folder is in the way of " + stores.path() + ".");
}

/// Another program on the store writes while this one waits for the lock; what it wrote is merged in, not lost. The
/// merge is told what this store last saw of the file, and the lock leaves nothing behind. Through a link, the lock
/// lies beside the file that the link leads to, where a program that names the file itself finds it too.
TEST_F(LocalStoreTest, AFlushWaitsForTheLockAndMergesWhatTheFileHoldsByThen) {
    for (const bool isLink : {false, true}) {
        SCOPED_TRACE(isLink ? "through a link" : "in the store's folder");
        checkTheLockAndTheMerge(isLink);
    }
}

// Plays the other program: it holds the lock while a second thread flushes, replaces the file,
// then lets go. The flush has to sit out the lock and merge with the new file, not with the one it
// read at the start.
void LocalStoreTest::checkTheLockAndTheMerge(bool isLink) {
    namespace fs = std::filesystem;
    fs::remove_all(folder.pathOf("new"));
    fs::remove_all(folder.pathOf("synced"));
    // This is the path of the real file in both variants, so the lock path derived from it lies
    // beside the link's target.
    const std::string file = folder.write(isLink ? "synced/Game.json" : "new/stores/Game.json", R"({"count": 1})");
    if (isLink) {
        fs::create_directories(stores.path());
        fs::create_symlink("../../synced/Game.json", stores.path() + "/Game.json");
    }
    std::vector<std::pair<Value, Value>> merged;
    LocalStore store("Game", [&](Value& mine, const Value& stored, const Value& theirs) {
        merged.emplace_back(stored, theirs);
        // Adds the other program's gain to this one's: with 1 stored, 2 here and 5 in the file,
        // the sum is 2 + 5 - 1 = 6.
        mine["count"] = mine.get("count").toNumber() + theirs.get("count").toNumber() - stored.get("count").toNumber();
    });
    store.data()["count"] = 2;

    const std::string lockPath = file + ".lock";
    // A flock belongs to the open file description, not to the process, so this one also holds up
    // a thread of the same process that opens the lock file itself.
    const FileDescriptor lock(open(lockPath.c_str(), O_RDWR | O_CREAT, 0666));
    ASSERT_EQ(flock(lock.get(), LOCK_EX), 0);
    std::atomic<bool> isFlushed = false;
    std::thread flushing([&] {
        EXPECT_TRUE(store.flush());
        isFlushed = true;
    });
    // Gives a flush that ignores the lock time to finish and be caught.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(isFlushed) << "the flush did not wait for the lock";
    // Written under the lock, so the flush sees 5 only if it reads the file again once the lock is
    // its own.
    ASSERT_TRUE(writeFileAtomically(file, R"({"count": 5})"));
    // The name goes before the lock does, so the waiting flush may wake up holding a lock on a
    // file that no longer has a name. It still has to save and leave no lock file behind.
    unlink(lockPath.c_str());
    flock(lock.get(), LOCK_UN);
    flushing.join();

    // One merge, told first what the store read when it was made and then what the file held under
    // the lock.
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].first.toJson(), R"({"count":1})");
    EXPECT_EQ(merged[0].second.toJson(), R"({"count":5})");
    EXPECT_EQ(LocalStore("Game").data().get("count"), Value(6));
    EXPECT_FALSE(store.hasUnsaved());
    // Nothing changed since: nothing to merge.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(merged.size(), 1u);
    // In the store's folder the save or the link is left, and beside the real file nothing but
    // that file; without a link both lines count the same folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(stores.path()), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), {}), 1);
}

/// Where no lock can be had, the store saves as it would alone, and says so once.
TEST_F(LocalStoreTest, AStoreWhereNoLockCanBeHadStillSavesAndSaysSoOnce) {
    // A folder under the lock's name cannot be opened for writing, so no lock is to be had.
    std::filesystem::create_directories(stores.path() + "/Game.json.lock");
    LocalStore store("Game");
    testing::internal::CaptureStderr();
    for (int flush = 1; flush <= 2; ++flush) {
        store.data()["flush"] = flush;
        ASSERT_TRUE(store.flush());
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr("Game.json is saved without a lock"));
    // The first and the last place of the words agree, so two flushes told it once. The check
    // above rules out that both searches found nothing.
    EXPECT_EQ(told.find("without a lock"), told.rfind("without a lock"));
    EXPECT_EQ(LocalStore("Game").data().get("flush"), Value(2));
}

/// A variable that is empty or relative counts as unset; only an absolute home of the account stands in for $HOME.
TEST(StoreFolder, GoesToTheUsersDataHomeOrNowhere) {
    using Text = std::optional<std::string>;
    // An empty optional is a variable that is not set, and "" one that is set to nothing. An
    // expected "" stands for a refusal, as in the last three rows.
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
        // Stands in for the environment and the account database, so the result does not depend on
        // who runs the test.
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
    // Reads to the end before asking for the status, since a cut stream or a passed limit shows
    // only while reading. Partial output is dropped for a nullopt.
    const auto inflateBytes = [](std::string_view input, std::size_t maxBytes) -> std::optional<std::string> {
        Inflater inflater(input, maxBytes);
        const std::string output(std::istreambuf_iterator<char>(&inflater), {});
        return inflater.status() ? std::optional(output) : std::nullopt;
    };
    EXPECT_EQ(*inflateBytes(stream, bytes.size()), bytes);
    // The limit is inclusive: 300,000 bytes pass at a limit of 300,000 and fail at 299,999.
    EXPECT_FALSE(inflateBytes(stream, bytes.size() - 1));
    // The stream lacks just its last byte, which must still count as a failure.
    EXPECT_FALSE(inflateBytes(stream.substr(0, stream.size() - 1), bytes.size()));
    EXPECT_FALSE(inflateBytes("not a stream", 100));
    EXPECT_FALSE(inflateBytes("", 100));
}

} // namespace
} // namespace kestrin
