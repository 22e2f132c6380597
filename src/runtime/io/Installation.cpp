#include "runtime/io/Installation.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"

#include <filesystem>

namespace kestrin {

namespace fs = std::filesystem;

namespace {

/// The source tree that the build copied this very tree from. A copy of the built tree carries the note along, but the
/// build does not replace that copy; so the note counts only in the folder that it names.
fs::path sourceTreeOf(const std::string& contentRoot) {
    constexpr std::size_t maxNoteBytes = 8192;
    const auto note = readFile(fs::path(contentRoot) / sourceTreeNote, maxNoteBytes);
    const auto lines = note ? split(*note, "\n") : std::vector<std::string>();
    std::error_code ignored;
    if (lines.size() < 2 || !fs::equivalent(fs::path(trim(lines[1])), contentRoot, ignored))
        return {};
    return fs::path(trim(lines[0]));
}

/// Where the source tree that the content was copied from would hold the file; empty for content that is no copy.
fs::path originalOf(const std::string& contentRoot, const fs::path& file) {
    const fs::path sourceTree = sourceTreeOf(contentRoot);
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
