#include "runtime/host/ChildProcess.hpp"
#include "runtime/io/Installation.hpp"
#include "support/runtime/TempDir.hpp"

#include <gtest/gtest.h>
#include <thread>

namespace kestrin {
namespace {

/// Starts kestrin-drive with `arguments` and a temporary folder of its own, waits until it has started, then sends it
/// the signal, or ends its script when there is none. Prints its exit code and what it left in that folder.
constexpr const char* stopDriver = R"(
    set -m
    work=$1 signal=$2; shift 2
    mkdir "$work/tmp" && mkfifo "$work/script"
    TMPDIR=$work/tmp "$0/kestrin-drive" "$@" <"$work/script" >"$work/printed" 2>/dev/null &
    drive=$!
    exec 3>"$work/script"
    echo "get hub lang" >&3
    until grep -q EN "$work/printed" || ! kill -0 $drive; do sleep 0.01; done
    if [ -n "$signal" ]; then kill -s "$signal" $drive; else exec 3>&-; fi
    wait $drive 2>/dev/null
    echo "$?" $(ls -A "$work/tmp"))";

TEST(TemporaryStoreTest, TheDriverLeavesNothingInTheTemporaryFolder) {
    // the signal, whether a store is given, and the exit code
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"", false, "0"}, {"INT", false, "130"}, {"TERM", false, "143"}, {"HUP", false, "129"}, {"KILL", true, "137"},
    };
    for (const auto& [signal, isStoreGiven, exitCode] : cases) {
        const TempDir work;
        std::vector<std::string> arguments{"bash", "-c", stopDriver, programFolder(), work.path(), signal};
        if (isStoreGiven)
            arguments.insert(arguments.end(), {"--store", work.pathOf("store")});
        const auto started = ChildProcess::start(arguments);
        ASSERT_TRUE(started) << started.reason();
        ChildProcess& script = **started;
        while (!script.exitCode())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(script.output(), exitCode + "\n") << signal;
    }
}

} // namespace
} // namespace kestrin
