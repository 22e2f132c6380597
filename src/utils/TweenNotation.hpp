#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

/// Cuts a chain at every "}+{"; each piece keeps its braces. There is always at least one.
std::vector<std::string> splitChain(std::string_view chain);

/// Rewrites a piece from the relaxed notation of layouts to JSON, putting `evaluate`'s answer in the place of each
/// expression in angle brackets. Nothing is checked here: a faulty piece gives text that is not JSON.
std::string pieceToJson(std::string_view piece, const std::function<double(std::string)>& evaluate);

} // namespace kestrin
