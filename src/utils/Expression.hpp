#pragma once

#include <string_view>

namespace kestrin {

/// The value of an arithmetic expression of numbers, pi, e, + - * / ^, parentheses and the usual functions.
/// Not-a-number for anything else, and for absurdly deep nesting.
double evaluateExpression(std::string_view text);

} // namespace kestrin
