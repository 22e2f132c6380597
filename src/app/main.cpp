#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/host/DesktopHost.hpp"
#include "runtime/io/StoreFolder.hpp"

#include <random>

int main(int argc, char** argv) try {
    using namespace kestrin;

    LaunchOptions options{
        .runtime = {.storeFolder = StoreFolder::defaultPath("kestrin"), .seed = std::random_device()()},
        .size = {1280, 768},
    };
    if (const auto exitCode = CommandLine("kestrin", "A game about fighting wildfires.", options).parse(argc, argv))
        return *exitCode;

    DesktopHost host("Kestrin", options.size);
    Runtime runtime(host, options.runtime);
    const Application application(runtime, options.launchParams);
    return runtime.run();
} catch (const std::exception& error) {
    kestrin::report(std::string("kestrin: ") + error.what());
    return EXIT_FAILURE;
}
