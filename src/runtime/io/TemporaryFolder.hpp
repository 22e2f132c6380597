#pragma once

#include <string>

namespace kestrin {

/// A fresh folder that goes, with all it holds, when this object does.
class TemporaryFolder {
public:
    /// Throws std::runtime_error when none can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace kestrin
