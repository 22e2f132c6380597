#pragma once

#include "runtime/io/FileDescriptor.hpp"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kestrin {

/// A web server on a free port of 127.0.0.1 that serves a folder, and misbehaves on request.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and query as they were sent, from the leading "/".
        std::string target;
    };

    /// Without a folder, every request is answered with an empty success.
    explicit LoopbackServer(std::string folder = {});

    /// The server's address, ending in "/", followed by `path`.
    std::string url(std::string_view path = {}) const;

    // Paths are given without the leading "/" and without a query.

    /// Accepts requests for the path and never answers them.
    void stall(const std::string& path);
    void fail(const std::string& path, int status = 500);
    void redirect(const std::string& path, const std::string& location);
    /// Sends these bytes, whatever they are, and hangs up.
    void replyWith(const std::string& path, std::string bytes);
    /// Hangs up on that many requests for the path without a word, and then answers as before.
    void hangUp(const std::string& path, int times = 1);
    /// Answers requests for the path with its header and first bytes, and holds the rest back until `release`.
    void holdBack(const std::string& path, std::size_t sentAtOnce);
    /// Sends what was held back and hangs up; with `drop`, only hangs up.
    void release(bool drop = false);

    std::vector<Request> requests() const;
    /// Waits until that many requests have come, or ten seconds have passed, and gives the targets of all.
    std::vector<std::string> waitForTargets(std::size_t count) const;

private:
    void serve(const std::stop_token& stop);
    /// None for a path that stalls.
    std::optional<std::string> replyTo(const Request& request);
    /// How much of the reply waits for `release`.
    std::size_t heldBackPartOf(const std::string& target, const std::string& reply) const;

    std::string folder_;
    FileDescriptor listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable requestCame_;
    std::map<std::string, std::string> cannedReplies_;
    std::map<std::string, std::size_t> heldBack_;
    std::map<std::string, int> hangUps_;
    /// The connections that wait for the rest of their answer.
    std::vector<std::pair<FileDescriptor, std::string>> held_;
    std::vector<Request> requests_;
    std::jthread thread_;
};

} // namespace kestrin
