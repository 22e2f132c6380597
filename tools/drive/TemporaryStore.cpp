#include "drive/TemporaryStore.hpp"

#include <csignal>
#include <filesystem>
#include <pthread.h>
#include <thread>

namespace kestrin {

namespace {

sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    return signals;
}

/// Waits for an ending signal, which no other thread takes, removes the folder, and lets the signal end the process
/// as it would have otherwise. A signal handler could not remove a folder safely; this thread runs ordinary code.
void removeOnSignal(std::string folder) {
    const sigset_t signals = endingSignals();
    int signal = 0;
    if (sigwait(&signals, &signal) != 0)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    std::raise(signal);
}

} // namespace

TemporaryStore::TemporaryStore() {
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Never joined: it waits until the process ends, and holds a copy of the path for a signal that comes at the end.
    std::thread(removeOnSignal, folder_.path()).detach();
}

} // namespace kestrin
