#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Service.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

/// What decides where the saved game goes when nobody says.
struct HomeSources {
    /// An environment variable, or nothing when it is unset.
    std::function<std::optional<std::string>(const char* name)> variable;
    /// The home folder of the password database's entry for this user, or nothing.
    std::function<std::optional<std::string>()> accountHome;

    /// Those of this process.
    static HomeSources ofProcess();
};

/// The folder in which every LocalStore keeps its file. It is made at the first write.
class StoreFolder : public Service<StoreFolder> {
public:
    explicit StoreFolder(std::string path) : path_(std::move(path)) {}

    /// The application's folder in $XDG_DATA_HOME, or else in ~/.local/share. A variable that does not hold an
    /// absolute path counts as unset, and without $HOME the home is the password database's. Fails, saying why, when
    /// there is no home at all.
    static Result<std::string> defaultPath(std::string_view application,
                                           const HomeSources& sources = HomeSources::ofProcess());

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace kestrin
