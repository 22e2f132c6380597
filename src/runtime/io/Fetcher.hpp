#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/io/Address.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kestrin {

class WorkerPool;
struct TransferOptions;

struct FetchLimits {
    std::size_t maxBytes = std::size_t{256} << 20;
    /// How long a server may stay silent.
    std::chrono::milliseconds stallTime = std::chrono::seconds(15);
};

/// Reads content in the background, from the content root or from any web server.
///
/// Every request reports exactly once and always later, from the event loop; a failure names the address, the reason
/// and, where the address led elsewhere, the path or URL that was tried. A server is asked once, or twice when the
/// connection drops before the answer is whole. Callbacks are run and destroyed on the game's
/// thread only: wrap them in `whileAlive`. Make the Fetcher after the EventLoop, so that it goes first; requests that
/// are outstanding then are dropped.
class Fetcher : public Service<Fetcher> {
public:
    template <class T>
    using Callback = std::function<void(Result<T>)>;
    /// `total` is 0 while it is unknown. Only transfers over the network report progress.
    using Progress = std::function<void(std::size_t loaded, std::size_t total)>;
    /// Sees all the bytes of a successful answer that have come so far, each time more come, on the transferring
    /// thread. Only transfers over the network call it; a file is read whole.
    using Arrival = std::function<void(std::string_view soFar)>;

    explicit Fetcher(std::string_view contentRoot, FetchLimits limits = {});
    ~Fetcher();

    const Address& root() const { return root_; }

    void fetch(std::string_view address, Callback<std::string> done, Progress progress = {});

    /// Fetches, and turns the bytes into a T. `decode` runs on a worker thread and must not touch the game's state.
    template <class T>
    void fetchDecoded(std::string_view address, std::function<Result<T>(std::string)> decode, Callback<T> done,
                      Progress progress = {}, Arrival arrival = {}) {
        const auto outcome = std::make_shared<std::optional<Result<T>>>();
        auto work = [outcome, decode = std::move(decode)](std::string bytes) -> Result<> {
            const auto& decoded = outcome->emplace(decode(std::move(bytes)));
            return decoded ? Result<>() : decoded.failure();
        };
        auto deliver = [outcome, done = std::move(done)](Result<> result) {
            if (done)
                done(result ? std::move(**outcome) : Result<T>(result.failure()));
        };
        transfer(address, std::move(work), std::move(deliver), std::move(progress), std::move(arrival));
    }

    /// Asks for the size in bytes without fetching the content.
    void fetchSize(std::string_view address, Callback<std::size_t> done);

private:
    struct Request;
    using Job = std::function<Result<>(const Address&, const TransferOptions&)>;

    void transfer(std::string_view address, std::function<Result<>(std::string)> work, Callback<std::monostate> done,
                  Progress progress, Arrival arrival);
    void start(std::string_view address, Job job, Callback<std::monostate> done, Progress progress,
               Arrival arrival = {});
    void finish(std::uint64_t id, Result<> result);

    Address root_;
    FetchLimits limits_;
    std::map<std::uint64_t, std::shared_ptr<Request>> requests_;
    std::uint64_t nextId_ = 0;
    std::unique_ptr<WorkerPool> workers_;
};

} // namespace kestrin
