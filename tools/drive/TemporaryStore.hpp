#pragma once

#include "runtime/io/TemporaryFolder.hpp"

namespace kestrin {

/// The empty store of a run that is given none. Its folder goes when the run ends, also when SIGINT, SIGTERM or SIGHUP
/// ends it. Make it before any other thread starts: every thread made afterwards leaves those signals to its watcher.
class TemporaryStore {
public:
    TemporaryStore();

    const std::string& path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

} // namespace kestrin
