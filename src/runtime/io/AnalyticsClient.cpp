/*
 * Turns each tracked page view or event into the query of a GET request and hands it to a pool of
 * one worker, so the caller never waits for the network. Both tracking methods put their fields
 * together with `field` and end in `send`. That one decides whether the report goes out at all.
 */
#include "runtime/io/AnalyticsClient.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Http.hpp"
#include "runtime/io/WorkerPool.hpp"

namespace kestrin {

namespace {

/// A dead endpoint must not make reports pile up for a whole evening.
constexpr std::size_t maxWaitingReports = 256;
constexpr FetchLimits replyLimits{.maxBytes = 64 * 1024, .stallTime = std::chrono::seconds(5)};

// The leading "&" works because `send` puts the account first. Only the value is encoded: "a b"
// for page gives "&page=a%20b".
std::string field(std::string_view name, std::string_view value) {
    return '&' + std::string(name) + '=' + encodeUrlComponent(value);
}

} // namespace

AnalyticsClient::AnalyticsClient(std::string endpoint, std::string account, bool isDebugMode)
    : endpoint_(std::move(endpoint)), account_(std::move(account)), isDebugMode_(isDebugMode),
      sender_(std::make_unique<WorkerPool>(1)) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::trackPageview(std::string_view page) {
    send(field("type", "pageview") + field("page", page));
}

void AnalyticsClient::trackEvent(std::string_view category, std::string_view action, std::string_view label,
                                 std::optional<double> value) {
    auto fields = field("type", "event") + field("category", category) + field("action", action);
    if (!label.empty())
        fields += field("label", label);
    // Tests for presence, so a value of 0 is still sent.
    if (value)
        fields += field("value", formatNumber(*value));
    send(fields);
}

void AnalyticsClient::send(const std::string& fields) {
    const auto query = "account=" + encodeUrlComponent(account_) + fields;
    // Comes before the checks below, so debug mode also shows reports that are then dropped.
    if (isDebugMode_)
        report("analytics: " + query);
    // With 256 waiting, it is the new report that is lost; those in the queue stay.
    if (account_.empty() || !Address::isWebUrl(endpoint_) || sender_->waitingCount() >= maxWaitingReports)
        return;

    const auto url = endpoint_ + (contains(endpoint_, "?") ? '&' : '?') + query;
    // The job holds copies and not `this`, so the worker touches no member of the client.
    sender_->submit([url, isDebugMode = isDebugMode_](std::stop_token stop) {
        const auto reply = httpGet(url, {replyLimits, std::move(stop)});
        if (!reply && isDebugMode)
            report("analytics: not delivered: " + reply.reason());
    });
}

} // namespace kestrin
