#include "runtime/io/Installation.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"

#include <filesystem>

namespace kestrin {

namespace fs = std::filesystem;

namespace {

/// Where the source tree that the content was copied from would hold the file; empty for content that is no copy.
fs::path originalOf(const std::string& contentRoot, const fs::path& file) {
    constexpr std::size_t maxNoteBytes = 4096;
    const auto note = readFile(fs::path(contentRoot) / sourceTreeNote, maxNoteBytes);
    const fs::path sourceTree = note ? fs::path(trim(*note)) : fs::path();
    const fs::path inTree = file.lexically_relative(contentRoot);
    if (!sourceTree.is_absolute() || inTree.empty() || *inTree.begin() == "..")
        return {};
    return sourceTree / inTree;
}

} // namespace

std::string programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string sharedDataFolder(const std::string& application) {
    return fs::path(programFolder()).parent_path() / "share" / application;
}

std::string lastingFolderOf(const std::string& contentRoot, const std::string& path) {
    const fs::path file(path);
    const fs::path original = originalOf(contentRoot, file);
    std::error_code ignored;
    // What the build made itself, such as the maps, has no original.
    return (!original.empty() && fs::is_regular_file(original, ignored) ? original : file).parent_path();
}

} // namespace kestrin
