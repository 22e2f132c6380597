#include "runtime/io/StoreFolder.hpp"

#include <cstdlib>

namespace kestrin {

std::string StoreFolder::defaultPath(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The base directory rules count a relative path as unset.
    const std::string base = dataHome && *dataHome == '/' ? dataHome : std::string(home ? home : ".") + "/.local/share";
    return base + '/' + std::string(application);
}

} // namespace kestrin
