/*
 * Reads the process's resident size from /proc and sets the allocator's limits.
 */
#include "runtime/io/ProcessMemory.hpp"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace kestrin {

std::size_t residentMemory() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The file counts in pages: 1,000 pages of 4,096 bytes give 4,096,000.
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void tuneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

} // namespace kestrin
