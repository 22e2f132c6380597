#include "runtime/io/Installation.hpp"

#include <filesystem>

namespace kestrin {

std::string programFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string sharedDataFolder(const std::string& application) {
    return std::filesystem::path(programFolder()).parent_path() / "share" / application;
}

} // namespace kestrin
