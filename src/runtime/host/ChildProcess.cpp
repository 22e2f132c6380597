/*
 * Starts a program with its standard output tied to a pipe, then lets the owner poll for its exit
 * code and its output without blocking.
 */
#include "runtime/host/ChildProcess.hpp"

#include "runtime/core/Handle.hpp"

#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace kestrin {

Result<std::shared_ptr<ChildProcess>> ChildProcess::start(std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the started program; the copy that dup2 makes on its
    // standard output stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return Failure{std::strerror(errno)};
    FileDescriptor readEnd(ends[0]);
    // Closes on return, leaving the child's copy, so that reading can come to an end when the
    // child does.
    const FileDescriptor writeEnd(ends[1]);
    fcntl(readEnd.get(), F_SETFL, O_NONBLOCK);

    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument list must end in null. The other pointers lead into `arguments`, which stays
    // unchanged until the spawn.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t storage;
    if (const int error = posix_spawn_file_actions_init(&storage); error != 0)
        return Failure{std::strerror(error)};
    const Handle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> actions(&storage);
    posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO);
    pid_t id = 0;
    const int error = posix_spawnp(&id, pointers.front(), actions.get(), nullptr, pointers.data(), environ);
    if (error != 0)
        return Failure{arguments.front() + ": " + std::strerror(error)};
    return std::make_shared<ChildProcess>(id, std::move(readEnd));
}

ChildProcess::~ChildProcess() {
    // Asking first matters: once the child has been waited for, its id may belong to another
    // process.
    if (!exitCode()) {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }
}

std::optional<int> ChildProcess::exitCode() {
    int status = 0;
    // waitpid gives 0 while the child runs. The result is kept because a child can be waited for
    // only once. An exit with 3 gives 3; an end by signal 15 gives 128 + 15 = 143.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) != 0)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_;
}

const std::string& ChildProcess::output() {
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(pipe_.get(), buffer.data(), buffer.size())) > 0;)
        output_.append(buffer.data(), count);
    return output_;
}

} // namespace kestrin
