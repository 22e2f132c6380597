#pragma once

#include "framework/ostrel.hpp"

namespace kestrin {

class Runtime;
class shell;

/// Kestrin on a runtime, whichever host that has. Making it begins start-up; destroying it leaves the framework as it
/// was before, so that another can follow. The runtime must outlive it.
class Application {
public:
    explicit Application(Runtime& runtime, TextMap launchParams = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Makes every compiled class known to the asset libraries.
    static void registerClasses();

    /// The root layout's outermost component; null until it is built.
    NUBO* rootComponent() const;

    /// The game ends, however it was asked to: what a failed save kept is written once more.
    void end() const;

private:
    std::shared_ptr<shell> shell_;
};

} // namespace kestrin
