/*
 * Writes and reads a test's files by names relative to the temporary folder.
 */
#include "support/runtime/TempDir.hpp"

#include "runtime/io/Files.hpp"

#include <filesystem>
#include <fstream>

namespace kestrin {

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = pathOf(name);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is complete and closed when this statement ends;
    // earlier content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::read(std::string_view name) const {
    const auto bytes = readFile(pathOf(name));
    return bytes ? *bytes : "";
}

} // namespace kestrin
