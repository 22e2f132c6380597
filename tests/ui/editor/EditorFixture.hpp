#pragma once

#include "drive/Driver.hpp"
#include "runtime/io/XmlElement.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

#include <filesystem>
#include <sstream>

namespace kestrin {

/// The whole game, on a content tree of links to the shipped files. Any file can be replaced by one of the test's own.
class EditorFixture : public testing::Test, public TestFolders {
protected:
    EditorFixture() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(builtContentRoot())) {
            const fs::path twin = content.path() / entry.path().lexically_relative(builtContentRoot());
            if (entry.is_directory())
                fs::create_directory(twin);
            else
                fs::create_symlink(entry.path(), twin);
        }
    }

    void replaceFile(const std::string& address, std::string_view text) {
        std::filesystem::remove(content.pathOf(address));
        content.write(address, text);
    }

    /// Ends the run before, and begins one with an empty store.
    void start(TextMap launchParams = {{"isDebugMode", "true"}}, WindowSize size = {1600, 1000}) {
        game.reset();
        std::filesystem::remove(store.pathOf("Kestrin.json"));
        game.emplace(LaunchOptions{{content.path(), store.path()}, size, std::move(launchParams)}, output_);
        game->host().savesFolder = saves.path();
        const Result<> started = game->start();
        ASSERT_TRUE(started) << started.reason();
    }

    void play(const std::string& script) {
        const Result<> played = game->run(script);
        EXPECT_TRUE(played) << played.reason();
    }

    static OSTREL_EDITOR& editor() { return dynamic_cast<OSTREL_EDITOR&>(*ostrel::editor); }

private:
    std::ostringstream output_;

protected:
    std::optional<Driver> game;
};

} // namespace kestrin
