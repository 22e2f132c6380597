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
    /// Tries a connection that breaks before its answer is whole once more, unless some of the content has gone to
    /// `arrival`, and says so on standard error.
    bool isAskedAgainWhenDropped = false;
};

// Both block, so they belong on a worker thread. They follow redirects to http and https only.

Result<std::string> httpGet(const std::string& url, const TransferOptions& options);
Result<std::size_t> httpSize(const std::string& url, const TransferOptions& options);

} // namespace kestrin
