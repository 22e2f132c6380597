#pragma once

#include "drive/Arguments.hpp"

namespace kestrin {

class Driver;

/// Carries out one line of a script. Throws a ScriptError when it fails.
void runCommand(Driver& driver, std::string_view line);

} // namespace kestrin
