/*
 * Runs the built programs as real processes through a shell and checks their exit codes and
 * printed text. One test goes through a table of command lines in a prepared folder; the other
 * installs the build under a temporary prefix and runs the tools from there. Both use runInShell,
 * which waits for the shell to end.
 */
#include "runtime/host/ChildProcess.hpp"
#include "runtime/io/Installation.hpp"
#include "support/runtime/TempDir.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

namespace kestrin {
namespace {

/// Runs the shell's `line` with the programs' folder as $0 and `folder` as $1, and gives the exit code and what it
/// printed on both outputs.
std::pair<int, std::string> runInShell(const std::string& line, const std::string& folder) {
    // The redirection is added at the end of the line, so it covers the line's last command;
    // earlier ones in a chain keep their own standard error.
    const auto started = ChildProcess::start({"sh", "-c", line + " 2>&1", programFolder(), folder});
    if (!started)
        return {-1, started.reason()};
    // A shell that can't be started gives -1, which is no shell's exit code, with the reason in
    // place of the output.
    ChildProcess& program = **started;
    while (!program.exitCode())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return {*program.exitCode(), program.output()};
}

TEST(ProgramTest, TheProgramsSayWhatWentWrongAndExitAccordingly) {
    const TempDir folder;
    folder.write("script", "get hub lang");
    // Well-formed JSON with an empty "init_filename", for the last case in the table, which
    // expects a message about that key rather than a parse error.
    folder.write("nameless/content/shared/data/config.json", R"({"css_filename": "a.css", "assets_filename": "a.svg",
        "init_filename": "", "relative_path": "", "sounds": []})");
    // The output is matched as a part of what is printed, so "kestrin 1." accepts any version that
    // starts with 1.
    const struct {
        std::string command;
        int exitCode;
        std::string output;
    } cases[] = {
        {"kestrin --version", 0, "kestrin 1."},
        {"kestrin --help", 0, "--content"},
        {"kestrin", 1, "no display"},
        {"kestrin --size 0x9", 1, "not a size"},
        {"kestrin stray", 1, "name=value"},
        {"kestrin --store ''", 1, "--store: needs a folder, not the empty text"},
        {"kestrin-drive lang=FR script --seed 4", 0, "\"FR\"\n"},
        {"kestrin-drive < script", 0, "\"EN\"\n"},
        {"kestrin-drive absent", 1, "cannot read"},
        {"kestrin-drive --store '' script", 1, "--store: needs a folder, not the empty text"},
        {"kestrin-drive --content . script", 1, "onXMLError: content/shared/data/config.json"},
        {"kestrin-drive --content nameless script", 1, "the key \"init_filename\" holds \"\", but must name the root"},
    };
    for (const auto& [command, exitCode, output] : cases) {
        // The cd lets the cases name "script", "nameless" and "." relative to the prepared folder.
        // The unset variables make "no display" come true on a desktop as well. The text ends in a
        // slash so that the case's first word completes the program's path, as in "$0"/kestrin
        // --version.
        const std::string line = "cd \"$1\"; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; \"$0\"/";
        const auto [code, printed] = runInShell(line + command, folder.path());
        EXPECT_EQ(code, exitCode) << command;
        EXPECT_THAT(printed, testing::HasSubstr(output)) << command;
    }
}

TEST(ProgramTest, TheInstalledToolsFindTheirContentFromAnyFolder) {
    const TempDir prefix;
    // The steps are joined by &&, so a failure in any of them skips the rest and shows in the exit
    // code. Working from / rules out content found relative to the current folder. The install's
    // normal output is thrown away because the printed text is compared whole, which also means
    // that kestrin-mapgen must print nothing.
    const auto [code, printed] = runInShell(R"(cmake --install "$0/.." --prefix "$1" >/dev/null && cd / &&
        echo "get hub lang" | "$1/bin/kestrin-drive" &&
        "$1/bin/kestrin-mapgen" "$1/share/kestrin/levels/0_0.svg" "$1/0_0.map")",
                                            prefix.path());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(printed, "\"EN\"\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix.pathOf("0_0.map")));
    EXPECT_FALSE(std::filesystem::exists(prefix.pathOf("share/kestrin") + '/' + sourceTreeNote))
        << "an installed tree is no copy that a build replaces";
}

} // namespace
} // namespace kestrin
