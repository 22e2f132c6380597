#pragma once

#include "runtime/core/Geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

/// Reads finite numbers separated by blanks, commas or just their signs; nothing when the text holds anything else.
std::optional<std::vector<double>> parseSvgNumbers(std::string_view text);

/// Reads the value of a `transform` attribute; an empty text is the identity.
std::optional<Matrix> parseSvgTransform(std::string_view text);
std::string formatSvgTransform(const Matrix& matrix);

} // namespace kestrin
