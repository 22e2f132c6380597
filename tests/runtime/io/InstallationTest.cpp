/*
 * Checks which folder lastingFolderOf gives for a file under a root. A built tree carries a note
 * naming its source and itself, and a file the source also holds belongs to the source's folder;
 * otherwise the file's own folder is expected.
 */
#include "runtime/io/Installation.hpp"
#include "support/runtime/TempDir.hpp"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(InstallationTest, AChangeLastsOverTheOriginalOfACopyAndElseBesideTheFile) {
    const TempDir source, build, copy, other, unnamed;
    source.write("content/stage.xml", "");
    // The note's first line is the source tree and its second the built tree, closed by a slash.
    build.write(sourceTreeNote, source.path() + "\n" + build.path() + "/\n");
    build.write("content/stage.xml", "");
    // The source has no such file, so its row expects the built folder.
    build.write("content/levels/map.xml", "");
    // A copy of the built tree, as a layout author makes one to work on.
    copy.write(sourceTreeNote, build.read(sourceTreeNote));
    // The copied note still names the build folder, which is not this root.
    copy.write("content/stage.xml", "");
    other.write("content/stage.xml", "");
    unnamed.write(sourceTreeNote, "\n");
    unnamed.write("content/stage.xml", "");
    const struct {
        std::string root;
        std::string file;
        std::string folder;
    } cases[] = {
        {build.path() + '/', build.pathOf("content/stage.xml"), source.pathOf("content")},
        {build.path(), build.pathOf("content/stage.xml"), source.pathOf("content")},
        {build.path() + '/', build.pathOf("content/levels/map.xml"), build.pathOf("content/levels")},
        {copy.path() + '/', copy.pathOf("content/stage.xml"), copy.pathOf("content")},
        {other.path() + '/', other.pathOf("content/stage.xml"), other.pathOf("content")},
        {unnamed.path() + '/', unnamed.pathOf("content/stage.xml"), unnamed.pathOf("content")},
    };
    for (const auto& [root, file, folder] : cases)
        EXPECT_EQ(lastingFolderOf(root, file), folder) << file;
}

} // namespace
} // namespace kestrin
