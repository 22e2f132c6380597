/*
 * Works out the default folder for saved data from the environment and the password database. The
 * sources come in as functions, so `defaultPath` itself reads nothing of the process and can be
 * given others.
 */
#include "runtime/io/StoreFolder.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace kestrin {

namespace {

/// A relative folder would depend on where the program was started, and an empty one would be the root.
std::optional<std::string> absolute(std::optional<std::string> path) {
    return path && path->starts_with('/') ? path : std::nullopt;
}

std::optional<std::string> passwordHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a result of 0 and a null `found`, so both are checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    // The text lies in `buffer`, so it is copied out before that goes.
    return found->pw_dir;
}

} // namespace

HomeSources HomeSources::ofProcess() {
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    return {variable, passwordHome};
}

Result<std::string> StoreFolder::defaultPath(std::string_view application, const HomeSources& sources) {
    std::optional<std::string> base = absolute(sources.variable("XDG_DATA_HOME"));
    if (!base) {
        // With HOME as /home/player, the application "game" gets /home/player/.local/share/game.
        auto home = absolute(sources.variable("HOME"));
        if (!home)
            home = absolute(sources.accountHome());
        if (home)
            base = *home + "/.local/share";
    }
    if (!base)
        return Failure{"neither XDG_DATA_HOME nor HOME is an absolute path, and the password database has no home for "
                       "this user"};
    return *base + '/' + std::string(application);
}

} // namespace kestrin
