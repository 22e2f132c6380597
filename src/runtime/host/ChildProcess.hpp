#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/io/FileDescriptor.hpp"

#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace kestrin {

/// Another program, started without a shell. If it is still running when this object goes, it is ended.
class ChildProcess {
public:
    /// The first argument is the program, which is looked for on the PATH. Its standard output is kept for `output`.
    static Result<std::shared_ptr<ChildProcess>> start(std::vector<std::string> arguments);

    ChildProcess(pid_t id, FileDescriptor output) : id_(id), pipe_(std::move(output)) {}
    ~ChildProcess();

    /// Nothing while it runs; 128 plus the number of a signal that ended it. Never waits.
    std::optional<int> exitCode();
    /// All that it has written so far. Never waits.
    const std::string& output();

private:
    pid_t id_;
    FileDescriptor pipe_;
    std::string output_;
    std::optional<int> exitCode_;
};

} // namespace kestrin
