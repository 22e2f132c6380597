#pragma once

#include "runtime/core/Result.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

// A failure gives the reason alone, with the system's error number where it has one; the caller knows best how to name
// the file.

/// Fails for anything but a regular file.
Result<std::size_t> fileSize(const std::string& path);
Result<std::string> readFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

/// The file that a symbolic link leads to, through any further links; the path itself when it is no link.
std::string followLinks(const std::string& path);

/// The reason given when a file's own permissions forbid this user to write it, with EACCES.
inline constexpr std::string_view fileIsWriteProtected = "its permissions do not let this user write it";

/// After a failure or a crash the file is the old one or the new one, never a part of either. Makes missing folders. A
/// symbolic link stays as it is: the file it leads to is replaced, and the failure ENOTDIR says that something other
/// than a folder stands where one must be. The new file keeps the old one's permissions (and its owner and group,
/// where the system lets the writer give them), and a file whose permissions forbid the write is left as it is.
Result<> writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace kestrin
