#pragma once

#include "runtime/core/Result.hpp"

#include <string>
#include <string_view>

namespace kestrin {

/// Gives a zlib stream (RFC 1950).
std::string deflateBytes(std::string_view bytes);

/// Fails on a damaged or truncated stream, and on one that would grow beyond `maxBytes`.
Result<std::string> inflateBytes(std::string_view stream, std::size_t maxBytes);

} // namespace kestrin
