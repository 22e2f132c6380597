#pragma once

#include "framework/ostrel.hpp"
#include "runtime/core/Result.hpp"

namespace kestrin {

struct LoadItem;

/// The start-up chain: configuration, log console, style sheets and fonts, asset libraries, speed test, preloading.
/// Each step begins when the one before has ended, well or badly. Only a bad configuration stops the chain.
class LoaderOstrel {
public:
    LoaderOstrel() = delete;

    /// Reads the hub's launch parameters and starts the chain. The callback runs once, at its end.
    static void setupOstrel(Stage& stage, std::function<void()> callback = {});

    /// Gives start-up up: writes the reason to standard error, tells the player and ends the program.
    static void stop(const std::string& reason);

    /// The parameters in the text after a page address's "?", as they are written.
    static TextMap parseQuery(std::string_view query);
    /// "s_low", "low", "med" or "high".
    static std::string resolutionFor(double kbps);

private:
    static void applyLaunchParams();
    static void readPageQuery();
    static void configLoaded(const Result<std::string>& text);
    static void applyConfig();

    static void loadDebugger();
    static void loadStyles();
    static void loadLibraries();
    static void detectConnectionSpeed();
    static void speedTestEnded(const Result<std::string>& image, double seconds);

    // In LoaderOstrelQueues.cpp.
    static void preloadSounds();
    static void findAllImages();
    static void preloadImages();
    static void progressQueueLoader();
    static void completeQueueLoader();
    static void errorQueueLoader(const LoadItem& item);
    static void completePoliteQueueLoader();
    static void errorPoliteQueueLoader(const LoadItem& item);

    static void initOtherStuff();

    static std::function<void()> callback_;
    static bool hasQueueFailed_;
    static bool isFinished_;
};

} // namespace kestrin
