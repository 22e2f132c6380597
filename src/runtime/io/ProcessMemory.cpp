#include "runtime/io/ProcessMemory.hpp"

#include <fstream>
#include <unistd.h>

namespace kestrin {

std::size_t residentMemory() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace kestrin
