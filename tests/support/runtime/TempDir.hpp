#pragma once

#include <string>
#include <string_view>

namespace kestrin {

/// A fresh folder that goes, with all it holds, when this object does.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view name) const { return path_ + '/' + std::string(name); }

    /// Makes the folders in `name` as needed, and gives the file's whole path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

} // namespace kestrin
