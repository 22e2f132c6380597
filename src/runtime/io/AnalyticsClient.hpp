#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

class WorkerPool;

/// Reports page views and events to a web server, one GET request each, in order and in the background:
///
///     ENDPOINT?account=A&type=pageview&page=P
///     ENDPOINT?account=A&type=event&category=C&action=A[&label=L][&value=V]
///
/// Nothing ever waits for a report. One that cannot be delivered, or is still waiting when the client goes, is lost.
class AnalyticsClient {
public:
    /// Sends nothing without an account and an http(s) endpoint. In debug mode every report, and every failure to
    /// deliver one, is also written to standard error.
    AnalyticsClient(std::string endpoint, std::string account, bool isDebugMode = false);
    ~AnalyticsClient();

    void trackPageview(std::string_view page);
    /// An empty label is left out.
    void trackEvent(std::string_view category, std::string_view action, std::string_view label = {},
                    std::optional<double> value = {});

private:
    void send(const std::string& fields);

    std::string endpoint_;
    std::string account_;
    bool isDebugMode_;
    std::unique_ptr<WorkerPool> sender_;
};

} // namespace kestrin
