#pragma once

#include "runtime/io/Fetcher.hpp"

#include <stop_token>

namespace kestrin {

struct TransferOptions {
    FetchLimits limits;
    /// Ends the transfer at once, as a failure.
    std::stop_token stop;
    /// Called on the transferring thread.
    Fetcher::Progress progress;
    Fetcher::Arrival arrival;
};

// Both block, so they belong on a worker thread. They follow redirects to http and https only, and try a dropped
// connection once more, which they say on standard error.

Result<std::string> httpGet(const std::string& url, const TransferOptions& options);
Result<std::size_t> httpSize(const std::string& url, const TransferOptions& options);

} // namespace kestrin
