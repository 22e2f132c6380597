#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/host/DesktopHost.hpp"
#include "runtime/host/EndingSignals.hpp"
#include "runtime/io/StoreFolder.hpp"

#include <random>

namespace {

/// The default is found only after the command line, so that a player without a home can still name a folder.
bool findStoreFolder(std::string& folder) {
    if (!folder.empty())
        return true;
    const auto found = kestrin::StoreFolder::defaultPath("kestrin");
    if (!found) {
        kestrin::report("kestrin: there is nowhere to keep the saved game: " + found.reason() +
                        ". Name a folder with --store DIR.");
        return false;
    }
    folder = *found;
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    using namespace kestrin;

    LaunchOptions options{
        .runtime = {.seed = std::random_device()()},
        .size = {1280, 768},
    };
    if (const auto exitCode = CommandLine("kestrin", "A game about fighting wildfires.", options).parse(argc, argv))
        return *exitCode;
    if (!findStoreFolder(options.runtime.storeFolder))
        return EXIT_FAILURE;

    int exitCode = EXIT_SUCCESS;
    {
        DesktopHost host("Kestrin", options.size);
        // A signal closes the window, and so ends the game as the player would.
        const EndingSignals ending([&host] { host.wakeUp(); });
        Runtime runtime(host, options.runtime);
        const Application application(runtime, options.launchParams);
        exitCode = runtime.run();
        application.end();
    }
    EndingSignals::endAsAsked();
    return exitCode;
} catch (const std::exception& error) {
    kestrin::report(std::string("kestrin: ") + error.what());
    return EXIT_FAILURE;
}
