#include "runtime/io/ProcessMemory.hpp"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace kestrin {

std::size_t residentMemory() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void shareOneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace kestrin
