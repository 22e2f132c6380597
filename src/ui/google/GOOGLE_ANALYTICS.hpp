#pragma once

#include "runtime/io/AnalyticsClient.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Reports page views and events to the configuration's "analytics_endpoint". A command that is still waiting out its
/// delay gives way to the next.
class GOOGLE_ANALYTICS : public NUBO {
public:
    GOOGLE_ANALYTICS();

    /// Without one nothing is reported.
    std::string _googleAccount;
    bool _isDebugMode = false;
    double _delayBeforeSubmitting = 0;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;

private:
    void submitToGoogle(const std::string& action, const std::string& info, const NUBO* sender);
    void trackEvent(const std::string& info);
    void trackPage(const std::string& pageName);

    std::optional<AnalyticsClient> GA_tracker;
};

} // namespace kestrin
