#pragma once

#include <string_view>

namespace kestrin {

/// Gives one input to the reader under test. Each harness defines it; a fault ends the process.
void fuzz(std::string_view input);

} // namespace kestrin
