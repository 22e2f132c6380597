#pragma once

#include "runtime/core/Result.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

// A failure gives the reason alone; the caller knows best how to name the file.

/// Fails for anything but a regular file.
Result<std::size_t> fileSize(const std::string& path);
Result<std::string> readFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

/// After a failure or a crash the file is the old one or the new one, never a part of either. Makes missing folders.
Result<> writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace kestrin
