#include "drive/Driver.hpp"
#include "drive/TemporaryStore.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/host/EndingSignals.hpp"
#include "runtime/io/FileDescriptor.hpp"

#include <fcntl.h>
#include <filesystem>
#include <iostream>

namespace {

using namespace kestrin;

int fail(const std::string& reason) {
    report("kestrin-drive: " + reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    LaunchOptions options{.size = {800, 480}};
    std::string savesFolder;
    std::string scriptPath;

    CommandLine commandLine("kestrin-drive", "Plays Kestrin from a script, without a window.", options);
    commandLine.addSeedOption();
    commandLine.addOption("--saves", "DIR", savesFolder, "Where the file-save dialog writes; it cancels without this");
    commandLine.addOperand(scriptPath, "A last word without \"=\" names the script, else read from standard input.");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;
    // Before the game starts any thread of its own.
    std::optional<TemporaryStore> emptyStore;
    std::optional<EndingSignals> ending;
    if (options.runtime.storeFolder.empty())
        options.runtime.storeFolder = emptyStore.emplace().path();
    else
        ending.emplace(nullptr, true);

    // A script file takes the place of standard input, which a signal can end.
    if (!scriptPath.empty()) {
        const FileDescriptor script(open(scriptPath.c_str(), O_RDONLY | O_CLOEXEC));
        if (!script || std::filesystem::is_directory(scriptPath) || dup2(script.get(), STDIN_FILENO) < 0)
            return fail("cannot read the script " + scriptPath);
    }

    Driver driver(options, std::cout);
    driver.host().savesFolder = savesFolder;
    Result<> outcome = driver.start();
    if (outcome && !EndingSignals::received())
        outcome = driver.run(std::cin);
    // However the run ends, the game ends as it does in a window. A signal then ends the run as it would have.
    driver.application().end();
    std::cout.flush();
    EndingSignals::endAsAsked();
    return outcome ? EXIT_SUCCESS : fail(outcome.reason());
} catch (const std::exception& error) {
    return fail(error.what());
}
