#pragma once

#include <string>

namespace kestrin {

/// The folder that holds the running program.
std::string programFolder();

/// Where an application's content lies, in the build tree as after installing: bin/../share/APPLICATION.
std::string sharedDataFolder(const std::string& application);

} // namespace kestrin
