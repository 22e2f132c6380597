#include "runtime/host/EndingSignals.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace kestrin {

namespace {

constexpr std::array endingSignals = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> firstSignal{0};
/// A handler may do little more than write to a pipe; the thread at its other end does the rest.
std::array<int, 2> wakePipe{-1, -1};
constexpr char signalCame = 's';
constexpr char stopWaiting = 'x';
/// Put in the place of standard input, when that is to end.
int emptyInput = -1;

void noteSignal(int signal) {
    const int savedError = errno;
    int none = 0;
    firstSignal.compare_exchange_strong(none, signal);
    // A read that waits is interrupted, and one that tries again, as a stream's does, finds the end.
    if (emptyInput >= 0)
        dup2(emptyInput, STDIN_FILENO);
    if (wakePipe[1] >= 0) [[maybe_unused]]
        const auto ignored = write(wakePipe[1], &signalCame, 1);
    errno = savedError;
}

} // namespace

EndingSignals::EndingSignals(std::function<void()> wakeUp, bool endsInput) : wakeUp_(std::move(wakeUp)) {
    if (endsInput)
        emptyInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (wakeUp_ && pipe2(wakePipe.data(), O_CLOEXEC) == 0) {
        waker_ = std::thread([this, readEnd = wakePipe[0]] {
            char byte = 0;
            for (;;) {
                const auto count = read(readEnd, &byte, 1);
                if (count < 0 && errno == EINTR)
                    continue;
                if (count <= 0 || byte == stopWaiting)
                    return;
                wakeUp_();
            }
        });
    }
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read that waits for a script must give up. The handler goes after one signal.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : endingSignals) {
        struct sigaction usual {};
        // As under nohup, or for a job in the background of a shell.
        if (sigaction(signal, nullptr, &usual) == 0 && usual.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

EndingSignals::~EndingSignals() {
    for (const int signal : endingSignals) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == noteSignal)
            std::signal(signal, SIG_DFL);
    }
    if (emptyInput >= 0)
        close(std::exchange(emptyInput, -1));
    if (waker_.joinable()) {
        [[maybe_unused]] const auto ignored = write(wakePipe[1], &stopWaiting, 1);
        waker_.join();
        close(std::exchange(wakePipe[1], -1));
        close(std::exchange(wakePipe[0], -1));
    }
}

int EndingSignals::received() {
    return firstSignal;
}

void EndingSignals::endAsAsked() {
    const int signal = firstSignal;
    if (signal == 0)
        return;
    std::signal(signal, SIG_DFL);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, signal);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    std::raise(signal);
}

} // namespace kestrin
