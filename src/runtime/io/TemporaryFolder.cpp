/*
 * Makes a uniquely named folder under the system's temporary one and removes it on destruction.
 */
#include "runtime/io/TemporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>

namespace kestrin {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "kestrin-XXXXXX") {
    // Writes the final name over the X's in `path_`.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace kestrin
