#pragma once

#include "runtime/io/TemporaryFolder.hpp"

#include <string_view>

namespace kestrin {

/// A temporary folder that a test fills and reads.
class TempDir : public TemporaryFolder {
public:
    std::string pathOf(std::string_view name) const { return path() + '/' + std::string(name); }

    /// Makes the folders in `name` as needed, and gives the file's whole path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
};

} // namespace kestrin
