/*
 * Checks that replacing a file atomically keeps the old file's mode and owner, and that a file its
 * user may not write is left untouched. Each test prepares "layout.xml" with a mode or an owner,
 * calls `writeFileAtomically` and compares what is then on the disk.
 */
#include "runtime/io/Files.hpp"
#include "support/runtime/Permissions.hpp"
#include "support/runtime/TempDir.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kestrin {
namespace {

namespace fs = std::filesystem;

struct Status {
    mode_t permissions;
    uid_t owner;
};

Status statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    // The mask keeps the nine permission bits and drops the file type, which `st_mode` also holds.
    return {status.st_mode & 0777, status.st_uid};
}

/// The account that owns nothing, as on most systems.
constexpr uid_t nobody = 65534;

struct WriteFileAtomicallyTest : testing::Test {
    TempDir folder;
    const std::string file = folder.pathOf("layout.xml");

    // Shows whether a temporary file was left behind.
    std::size_t filesInFolder() const { return std::distance(fs::directory_iterator(folder.path()), {}); }
};

TEST_F(WriteFileAtomicallyTest, TheNewFileKeepsTheModeOfTheOneItReplaces) {
    // With the usual umask of 022 a new file could not get 0664 merely by being created, so the
    // mode has to be set on it. 0200 allows no reading, and the replacement must still go through.
    for (const mode_t mode : {0600, 0640, 0664, 0755, 0200}) {
        folder.write("layout.xml", "old");
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        const KeepingToPermissions keeping;
        ASSERT_TRUE(writeFileAtomically(file, "new")) << std::oct << mode;
        EXPECT_EQ(statusOf(file).permissions, mode) << std::oct << mode;
    }
    EXPECT_EQ(folder.read("layout.xml"), "new");
}

/// A file that the folder would let the game replace, but whose own permissions say no.
TEST_F(WriteFileAtomicallyTest, AFileThatThisUserMayNotWriteIsLeftAsItIs) {
    const struct {
        mode_t mode;
        bool isOthers;
    } cases[] = {{0444, false}, {0644, true}};
    // The user's own read-only file comes first, so that it is checked even where the second case
    // is skipped for want of root.
    for (const auto& [mode, isOthers] : cases) {
        const std::string path = folder.write("layout.xml", "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        if (isOthers && chown(path.c_str(), nobody, nobody) != 0)
            GTEST_SKIP() << "only root can give a file to another user";
        const KeepingToPermissions keeping;
        const Result<> written = writeFileAtomically(path, "new");
        ASSERT_FALSE(written) << std::oct << mode;
        EXPECT_EQ(written.reason(), fileIsWriteProtected);
        EXPECT_EQ(written.failure().error, EACCES);
        EXPECT_EQ(folder.read("layout.xml"), "old");
        EXPECT_EQ(statusOf(path).permissions, mode);
        // A refused write leaves no temporary file beside the old one.
        EXPECT_EQ(filesInFolder(), 1);
        // Removing needs only the folder's permission. Were the 0444 file left, an ordinary user
        // could not write the next round's file over it.
        fs::remove(path);
    }
}

TEST_F(WriteFileAtomicallyTest, WhoMayGiveAFileAwayKeepsItsOwner) {
    folder.write("layout.xml", "old");
    // Everyone may write the file, so its new owner is no reason for a refusal. A newly created
    // file belongs to its creator, so finding `nobody` afterwards shows that the owner was
    // preserved.
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    if (chown(file.c_str(), nobody, nobody) != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_TRUE(writeFileAtomically(file, "new"));
    EXPECT_EQ(statusOf(file).owner, nobody);
    EXPECT_EQ(folder.read("layout.xml"), "new");
}

} // namespace
} // namespace kestrin
