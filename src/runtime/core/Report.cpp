/*
 * Prints by length, since a string_view need not be null-terminated.
 */
#include "runtime/core/Report.hpp"

#include <cstdio>

namespace kestrin {

void report(std::string_view text) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace kestrin
