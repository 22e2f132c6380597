#include "support/runtime/TempDir.hpp"

#include "runtime/io/Files.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kestrin {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "kestrin-test-XXXXXX") {
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = pathOf(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::read(std::string_view name) const {
    const auto bytes = readFile(pathOf(name));
    return bytes ? *bytes : "";
}

} // namespace kestrin
