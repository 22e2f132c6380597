#pragma once

#include <cstddef>

namespace kestrin {

/// The bytes of memory that this process holds right now; 0 where the system does not tell.
std::size_t residentMemory();

} // namespace kestrin
