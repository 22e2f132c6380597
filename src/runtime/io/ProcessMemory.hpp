#pragma once

#include <cstddef>

namespace kestrin {

/// The bytes of memory that this process holds right now; 0 where the system does not tell.
std::size_t residentMemory();

/// Makes all threads allocate from one heap, which keeps the pages that are freed. Pictures and maps are decoded on
/// workers and freed on the game's thread: with a heap each, every worker would hold on to the room of its largest
/// load. And taking fresh pages from the system costs more than painting them.
void tuneHeap();

} // namespace kestrin
