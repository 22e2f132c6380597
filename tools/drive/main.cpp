#include "drive/Driver.hpp"
#include "drive/TemporaryStore.hpp"
#include "runtime/core/Report.hpp"

#include <filesystem>
#include <fstream>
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
    if (options.runtime.storeFolder.empty())
        options.runtime.storeFolder = emptyStore.emplace().path();

    std::ifstream file(scriptPath);
    if (!scriptPath.empty() && (!file || std::filesystem::is_directory(scriptPath)))
        return fail("cannot read the script " + scriptPath);

    Driver driver(options, std::cout);
    driver.host().savesFolder = savesFolder;
    Result<> outcome = driver.start();
    if (outcome)
        outcome = driver.run(scriptPath.empty() ? std::cin : file);
    return outcome ? EXIT_SUCCESS : fail(outcome.reason());
} catch (const std::exception& error) {
    return fail(error.what());
}
