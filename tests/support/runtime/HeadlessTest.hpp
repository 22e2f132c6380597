#pragma once

#include "runtime/display/Stage.hpp"
#include "runtime/host/ScriptedRuntime.hpp"
#include "support/runtime/TempDir.hpp"

#include <gtest/gtest.h>

namespace kestrin {

/// The content tree that the build has put together.
std::string builtContentRoot();

/// Runs frames while real time passes for the transfers, delivering what has come from them, until the condition
/// holds; false after ten seconds.
bool runBesideLoadsUntil(ScriptedRuntime& runtime, const std::function<bool()>& condition);

/// A base of its own, so that the folders are there before the runtime and go after it.
struct TestFolders {
    /// The content root, unless the fixture was given another.
    TempDir content;
    TempDir store;
    /// Where the file-save dialog puts its files.
    TempDir saves;
};

/// A fixture with a whole runtime on the headless host: see ScriptedRuntime for `wait`, `click`, `key` and the rest.
class HeadlessTest : public testing::Test, public TestFolders, public ScriptedRuntime {
protected:
    /// Without a content root it is `content`, which starts empty.
    explicit HeadlessTest(const std::string& contentRoot = {}, WindowSize size = {800, 480});

    /// The same store, and the same content unless another root is given.
    RuntimeOptions options(const std::string& contentRoot = {}) const;

private:
    std::string contentRoot_;
};

} // namespace kestrin
