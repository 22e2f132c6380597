/*
 * Answers HTTP requests on one background thread, one connection after another, from canned
 * replies or a folder. The test's thread sets up the misbehaviour in maps that the server's thread
 * consults for each request, and a mutex guards these, the request log and the held connections. A
 * connection closes when its descriptor is destroyed, so stalling and holding back work by moving
 * the descriptor into a list that outlives the loop's turn.
 */
#include "support/runtime/LoopbackServer.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/io/Address.hpp"
#include "runtime/io/Files.hpp"

#include <algorithm>
#include <array>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>

namespace kestrin {

namespace {

// Additional lines must bring their own line ends, because the blank line that closes the header
// follows them directly.
std::string header(int status, std::size_t length, const std::string& moreLines = {}) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Reply\r\nConnection: close\r\nContent-Length: " + std::to_string(length) + "\r\n" + moreLines + "\r\n";
}

/// Empty when the client hangs up or falls silent first.
std::string readHeader(const FileDescriptor& client) {
    // Connections are served in turn, so a silent client would block the later ones without this
    // limit. It applies to each single receive or send, not to the whole exchange.
    const timeval patience{.tv_sec = 5};
    setsockopt(client.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(client.get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string text;
    std::array<char, 4096> chunk;
    // The end of the header may be split between two receives, so the search covers the whole text
    // so far.
    while (!contains(text, "\r\n\r\n")) {
        const auto count = recv(client.get(), chunk.data(), chunk.size(), 0);
        if (count <= 0)
            return {};
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

LoopbackServer::LoopbackServer(std::string folder)
    : folder_(std::move(folder)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, which has the system choose a free one; getsockname then writes the
    // choice into the same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_.get(), generic, size) != 0 || listen(listener_.get(), SOMAXCONN) != 0 ||
        getsockname(listener_.get(), generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and port are ready. As the last member, the thread is also
    // stopped and joined before the members it uses are destroyed.
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + '/' + std::string(path);
}

void LoopbackServer::stall(const std::string& path) {
    // An empty canned reply is the mark for stalling, so replyWith with no bytes has the same
    // effect.
    replyWith(path, {});
}

void LoopbackServer::fail(const std::string& path, int status) {
    replyWith(path, header(status, 0));
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    replyWith(path, header(302, 0, "Location: " + location + "\r\n"));
}

void LoopbackServer::replyWith(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex_);
    cannedReplies_['/' + path] = std::move(bytes);
}

void LoopbackServer::hangUp(const std::string& path, int times) {
    const std::lock_guard lock(mutex_);
    hangUps_['/' + path] = times;
}

void LoopbackServer::holdBack(const std::string& path, std::size_t sentAtOnce) {
    const std::lock_guard lock(mutex_);
    heldBack_['/' + path] = sentAtOnce;
}

void LoopbackServer::release(bool drop) {
    const std::lock_guard lock(mutex_);
    // This concerns connections already held. The path's entry in heldBack_ stays, so later
    // requests for it are held back again.
    for (const auto& [client, rest] : held_) {
        if (!drop)
            send(client.get(), rest.data(), rest.size(), MSG_NOSIGNAL);
    }
    // Destroying the descriptors is what hangs up, with or without the rest sent.
    held_.clear();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::waitForTargets(std::size_t count) const {
    std::unique_lock lock(mutex_);
    requestCame_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
    std::vector<std::string> targets;
    for (const auto& request : requests_)
        targets.push_back(request.target);
    return targets;
}

void LoopbackServer::serve(const std::stop_token& stop) {
    // The accept below blocks without a limit. Shutting the listener down wakes it, so that the
    // loop sees the stop request and the thread can be joined.
    const std::stop_callback interruptAccept(stop, [this] { shutdown(listener_.get(), SHUT_RDWR); });
    // Keeps unanswered connections open until the server stops; destroying a descriptor earlier
    // would look like a hang-up to the client.
    std::vector<FileDescriptor> stalled;
    while (!stop.stop_requested()) {
        FileDescriptor client(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        const auto text = client ? readHeader(client) : "";
        if (text.empty())
            continue;
        // From "GET /a?b=1 HTTP/1.1" come the method "GET" and the target "/a?b=1".
        const Request request{pieceOf(text, " ", 0), pieceOf(text, " ", 1)};
        const auto reply = replyTo(request);
        if (!reply) {
            stalled.push_back(std::move(client));
            continue;
        }
        const auto sentAtOnce = reply->size() - heldBackPartOf(request.target, *reply);
        send(client.get(), reply->data(), sentAtOnce, MSG_NOSIGNAL);
        if (sentAtOnce < reply->size()) {
            const std::lock_guard lock(mutex_);
            held_.emplace_back(std::move(client), reply->substr(sentAtOnce));
        }
    }
}

std::size_t LoopbackServer::heldBackPartOf(const std::string& target, const std::string& reply) const {
    const std::lock_guard lock(mutex_);
    const auto held = heldBack_.find(pieceOf(target, "?", 0));
    const auto body = reply.find("\r\n\r\n");
    if (held == heldBack_.end() || body == std::string::npos)
        return 0;
    // With 80 bytes before the blank line, a body of 1000 and 10 to send at once, 80 + 4 + 10 = 94
    // bytes go out and 990 wait. The minimum covers a body shorter than the part to be sent, of
    // which nothing is held back.
    const std::size_t sentAtOnce = std::min(reply.size(), body + 4 + held->second);
    return reply.size() - sentAtOnce;
}

std::optional<std::string> LoopbackServer::replyTo(const Request& request) {
    const std::lock_guard lock(mutex_);
    // Logged before the answer is chosen, so requests that stall or are hung up on count as well.
    requests_.push_back(request);
    requestCame_.notify_all();

    const std::string path = pieceOf(request.target, "?", 0);
    // Hang-ups come before canned replies, so a path can fail a few times and then give its canned
    // answer. The empty string sends nothing and lets the connection close, whereas no value at
    // all means stalling.
    if (const auto hangUp = hangUps_.find(path); hangUp != hangUps_.end() && hangUp->second > 0) {
        --hangUp->second;
        return "";
    }
    if (const auto canned = cannedReplies_.find(path); canned != cannedReplies_.end())
        return canned->second.empty() ? std::nullopt : std::optional(canned->second);
    if (folder_.empty())
        return header(200, 0);
    const auto file = Address::ofRoot(folder_).resolve(request.target);
    const auto bytes = file ? readFile(file->location()) : file.failure();
    if (!bytes)
        return header(404, 0);
    // A HEAD request gets the length of the file but not its bytes.
    return header(200, bytes->size()) + (request.method == "HEAD" ? "" : *bytes);
}

} // namespace kestrin
