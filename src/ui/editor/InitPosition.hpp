#pragma once

#include "runtime/core/Geometry.hpp"

#include <string>
#include <string_view>

namespace kestrin {

/// The tween string with `position` as the x and y of its first piece; keys that are missing go in front. Blanks are
/// tidied, except in quoted texts, expressions and the event string. Nothing for a string that cannot be understood.
std::optional<std::string> withPosition(std::string_view tween, Point position);

} // namespace kestrin
