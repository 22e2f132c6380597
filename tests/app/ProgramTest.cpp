#include "runtime/host/ChildProcess.hpp"
#include "runtime/io/Installation.hpp"
#include "support/runtime/TempDir.hpp"

#include <gmock/gmock.h>
#include <thread>

namespace kestrin {
namespace {

TEST(ProgramTest, TheProgramsSayWhatWentWrongAndExitAccordingly) {
    const TempDir folder;
    folder.write("script", "get hub lang");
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
    };
    for (const auto& [command, exitCode, output] : cases) {
        const std::string line = "cd \"$1\"; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; \"$0\"/";
        const auto started =
            ChildProcess::start({"sh", "-c", line + command + " 2>&1", programFolder(), folder.path()});
        ASSERT_TRUE(started);
        ChildProcess& program = **started;
        while (!program.exitCode())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(program.exitCode(), exitCode) << command;
        EXPECT_THAT(program.output(), testing::HasSubstr(output)) << command;
    }
}

} // namespace
} // namespace kestrin
