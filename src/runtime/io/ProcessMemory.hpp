#pragma once

#include <cstddef>

namespace kestrin {

/// The bytes of memory that this process holds right now; 0 where the system does not tell.
std::size_t residentMemory();

/// Makes all threads allocate from one heap. Pictures and maps are decoded on worker threads and freed on the game's;
/// with a heap for each, every worker would hold on to the room of its largest load.
void shareOneHeap();

} // namespace kestrin
