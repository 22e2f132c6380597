#pragma once

#include "runtime/core/Service.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kestrin {

class Bitmap;
class Host;
class Stage;

struct RuntimeOptions {
    /// A folder, or the web address of one.
    std::string contentRoot;
    std::string storeFolder;
    std::uint64_t seed = 1;
};

/// Owns the services (event loop, random numbers, fetcher, store folder, mixer, tweens, stage, input, renderer) and
/// drives them from a host, which must outlive it.
class Runtime : public Service<Runtime> {
public:
    Runtime(Host& host, const RuntimeOptions& options);
    ~Runtime();

    Stage& stage();

    /// One frame at the host's present time: tweens, timers, input, enterFrame. It paints nothing, and leaves
    /// finished loads waiting in the event loop.
    void runFrame();
    /// Delivers the host's waiting input without a frame passing. False when there was none.
    bool takeInput();
    /// Repaints what has changed, shows it in the host's window, and gives the whole picture.
    const Bitmap& paint();

    /// Runs and paints frames, sleeping while nothing is due, until `quit` or until the window is closed.
    /// Gives the exit code.
    int run();
    /// Ends `run` after the present frame. The first code given stands.
    void quit(int exitCode = 0);
    /// Stops the game for good under a notice whose only way out is to quit: the clock and the alarms stand still, no
    /// frame is announced, nothing is heard, and keys go nowhere. The pointer, the window and the painting go on, so
    /// that the notice can be read and answered, and so do loads, so that it can name every file that fails.
    void hold();
    bool isHeld() const { return isHeld_; }

    /// Nothing until `quit` has been called.
    std::optional<int> exitCode() const { return exitCode_; }

private:
    struct Services;

    void updateHost();
    double secondsUntilDue() const;
    void waitForNextFrame();

    Host& host_;
    std::unique_ptr<Services> services_;
    double frameTime_;
    /// The frame rate allows no frame before this.
    double nextFrameTime_ = 0;
    bool hasAudioDevice_ = false;
    bool isHeld_ = false;
    std::optional<int> exitCode_;
};

} // namespace kestrin
