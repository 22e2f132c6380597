#include "runtime/io/Fetcher.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/Http.hpp"
#include "runtime/io/WorkerPool.hpp"

namespace kestrin {

namespace {

/// More than there are processors, because a transfer mostly waits.
constexpr std::size_t maxWorkers = 16;

Result<std::string> readBytes(const Address& address, const TransferOptions& options) {
    return address.isRemote() ? httpGet(address.toText(), options)
                              : readFile(address.location(), options.limits.maxBytes);
}

/// A requester waits for its report, so even a decoder that throws must end in one.
template <class Work>
Result<> failureOnException(const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

} // namespace

/// The part of a request that stays on the game's thread. Workers know it by a weak pointer that they never lock.
struct Fetcher::Request {
    std::string address;
    /// Where the address led, when that is not the address itself.
    std::string tried;
    Callback<std::monostate> done;
    Progress progress;
};

Fetcher::Fetcher(std::string_view contentRoot, FetchLimits limits)
    : root_(Address::ofRoot(contentRoot)), limits_(limits), workers_(std::make_unique<WorkerPool>(maxWorkers)) {}

Fetcher::~Fetcher() = default;

void Fetcher::fetch(std::string_view address, Callback<std::string> done, Progress progress) {
    const auto keep = [](std::string bytes) { return bytes; };
    fetchDecoded<std::string>(address, keep, std::move(done), std::move(progress));
}

void Fetcher::fetchSize(std::string_view address, Callback<std::size_t> done) {
    const auto size = std::make_shared<std::size_t>();
    auto job = [size](const Address& source, const TransferOptions& options) -> Result<> {
        const auto found = source.isRemote() ? httpSize(source.toText(), options) : fileSize(source.location());
        if (!found)
            return found.failure();
        *size = *found;
        return {};
    };
    auto deliver = [size, done = std::move(done)](Result<> result) {
        done(result ? Result<std::size_t>(*size) : result.failure());
    };
    start(address, std::move(job), std::move(deliver), {});
}

void Fetcher::transfer(std::string_view address, std::function<Result<>(std::string)> work,
                       Callback<std::monostate> done, Progress progress, Arrival arrival) {
    auto job = [work = std::move(work)](const Address& source, const TransferOptions& options) {
        auto bytes = readBytes(source, options);
        return bytes ? work(std::move(*bytes)) : bytes.failure();
    };
    start(address, std::move(job), std::move(done), std::move(progress), std::move(arrival));
}

void Fetcher::start(std::string_view address, Job job, Callback<std::monostate> done, Progress progress,
                    Arrival arrival) {
    auto& loop = EventLoop::current();
    const auto id = nextId_++;
    auto source = root_.resolve(address);
    std::string tried = source && source->toText() != address ? source->toText() : "";
    const std::weak_ptr request = requests_[id] =
        std::make_shared<Request>(Request{std::string(address), std::move(tried), std::move(done), progress});

    TransferOptions options{limits_};
    options.isAskedAgainWhenDropped = true;
    options.arrival = std::move(arrival);
    if (progress) {
        options.progress = [&loop, request](std::size_t loaded, std::size_t total) {
            loop.post([=] {
                if (const auto outstanding = request.lock())
                    outstanding->progress(loaded, total);
            });
        };
    }

    const auto ticket = std::make_shared<EventLoop::Ticket>(loop.reserve());
    workers_->submit([=, this, source = std::move(source)](std::stop_token stop) mutable {
        options.stop = std::move(stop);
        const auto result = failureOnException([&] { return source ? job(*source, options) : source.failure(); });
        ticket->complete([this, id, request, result] {
            if (!request.expired())
                finish(id, result);
        });
    });
}

void Fetcher::finish(std::uint64_t id, Result<> result) {
    const Request request = std::move(*requests_.extract(id).mapped());
    // The address as its requester gave it, and where it led: a missing folder and a server that is down differ there.
    const std::string tried = request.tried.empty() ? "" : " (tried " + request.tried + ")";
    request.done(result ? result : Failure{request.address + ": " + result.reason() + tried, result.failure().error});
}

} // namespace kestrin
