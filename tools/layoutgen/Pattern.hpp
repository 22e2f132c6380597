#pragma once

#include "layoutgen/Scope.hpp"

namespace kestrin {

/// The text of the layout file that a pattern stands for. docs/levels.md describes patterns.
/// Throws `std::runtime_error` when the pattern asks for something that the scope lacks.
std::string expandPattern(const XmlElement& pattern, const Scope& scope);

} // namespace kestrin
