#pragma once

#include <functional>
#include <thread>

namespace kestrin {

/// While it lives, SIGINT, SIGTERM and SIGHUP ask the program to end rather than end it, so that the game can save on
/// its way out. A second one ends it at once. One that the program was started to ignore stays ignored.
class EndingSignals {
public:
    /// `wakeUp`, if given, is called from another thread when a signal has come, for a loop that may be asleep. With
    /// `endsInput`, standard input then ends, also for a read that is waiting for it.
    explicit EndingSignals(std::function<void()> wakeUp = {}, bool endsInput = false);
    EndingSignals(const EndingSignals&) = delete;
    ~EndingSignals();

    /// The first signal that came, or 0.
    static int received();
    /// Ends the process by that signal, as it would have ended without this. Returns when none has come.
    static void endAsAsked();

private:
    std::function<void()> wakeUp_;
    std::thread waker_;
};

} // namespace kestrin
