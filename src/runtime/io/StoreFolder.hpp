#pragma once

#include "runtime/core/Service.hpp"

#include <string>
#include <string_view>

namespace kestrin {

/// The folder in which every LocalStore keeps its file. It is made at the first write.
class StoreFolder : public Service<StoreFolder> {
public:
    explicit StoreFolder(std::string path) : path_(std::move(path)) {}

    /// The application's folder in $XDG_DATA_HOME, or else in ~/.local/share.
    static std::string defaultPath(std::string_view application);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace kestrin
