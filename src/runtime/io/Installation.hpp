#pragma once

#include <string>

namespace kestrin {

/// The folder that holds the running program.
std::string programFolder();

/// Where an application's content lies, in the build tree as after installing: bin/../share/APPLICATION.
std::string sharedDataFolder(const std::string& application);

/// A build copies its content tree from a source tree, and in this file at its root names that tree's folder on the
/// first line and the copy's own on the second.
inline constexpr const char* sourceTreeNote = "source-tree.txt";

/// The folder in which a saved change to the content file at `path` lasts. The next build overwrites its copies, so
/// for a copy that is the folder of its original in the source tree; for any other file, its own folder.
std::string lastingFolderOf(const std::string& contentRoot, const std::string& path);

} // namespace kestrin
