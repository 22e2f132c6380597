#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Value.hpp"

#include <string_view>

namespace kestrin {

/// Decodes the text of the configuration file at `address` and checks the kind of value of the keys that the game
/// reads. It fails, with the reason, when start-up cannot go on: the text is no JSON object, or a needed key is absent,
/// holds the wrong kind of value, or names no file where it must. Which keys are needed depends on the hub's
/// `relative_path` and debug mode.
/// Any other key of the wrong kind, and a sound entry without a name and an address, is reported on standard error and
/// replaced by what the game comes with, or left out.
Result<Value> readConfiguration(std::string_view address, std::string_view text);

} // namespace kestrin
