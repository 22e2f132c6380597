#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kestrin {

/// While it lives, a write to any file fails after the file's first few bytes.
class FullDisk {
public:
    static constexpr rlim_t room = 100;

    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usualLimit_);
        const rlimit limit{room, usualLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usualLimit_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usualLimit_{};
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace kestrin
