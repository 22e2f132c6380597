/*
 * Passes each input from libFuzzer to the shared fuzz harness.
 */
#include "support/Harness.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestrin::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
