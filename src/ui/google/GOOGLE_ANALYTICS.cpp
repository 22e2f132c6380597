/*
 * Turns commands into analytics calls, at once or after a delay. handlerNubo copies what it needs
 * from the message and submitToGoogle picks the kind of report. The tracker exists only once
 * initNubo has found an account; without it a command is still written to the debug log, but goes
 * no further.
 */
#include "ui/google/GOOGLE_ANALYTICS.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/core/PAGES.hpp"

namespace kestrin {

namespace {

constexpr std::string_view channel = "GOOGLE";

} // namespace

GOOGLE_ANALYTICS::GOOGLE_ANALYTICS() {
    declareParam("_googleAccount", _googleAccount);
    declareParam("_isDebugMode", _isDebugMode);
    declareParam("_delayBeforeSubmitting", _delayBeforeSubmitting);
}

void GOOGLE_ANALYTICS::initNubo() {
    const auto self = share(this);
    listenTo(nameID);
    NUBO::initNubo();
    if (_googleAccount.empty())
        return;
    debug(channel, "1");
    debug(channel, "GOOGLE_ANALYTICS.initNubo()");
    debug(channel, "  > Account: ", _googleAccount);
    GA_tracker.emplace(ostrel::configParams.get("analytics_endpoint").toText(), _googleAccount, _isDebugMode);
}

void GOOGLE_ANALYTICS::handlerNubo(DispatchMessage& message) {
    // The command may run long after the message is gone, so the action and info are copied and
    // the sender is held by a shared reference.
    const auto submit = [this, action = message.action.value_or(""), info = message.info,
                         sender = share(message.focus)] { submitToGoogle(action, info, sender.get()); };
    // With a delay of 2 seconds, commands at 0 and 1 second lead to one report, of the second
    // command, at 3 seconds.
    kestrin::tweens().killTweensOf(*this);
    if (_delayBeforeSubmitting > 0)
        kestrin::tweens().delayedCall(_delayBeforeSubmitting, submit, this);
    else
        submit();
}

void GOOGLE_ANALYTICS::submitToGoogle(const std::string& action, const std::string& info, const NUBO* sender) {
    debug(channel, "1");
    debug(channel, "GOOGLE_ANALYTICS.submitToGoogle()");
    debug(channel, "  > nameID: ", nameID);
    debug(channel, "  > action: ", action);
    debug(channel, "3");
    if (!GA_tracker)
        return;
    // The cast gives null for a missing sender as well as for one of another type. Holding the
    // sender does not keep it from being disposed during the delay, hence the check below.
    const auto* switcher = dynamic_cast<const PAGES*>(sender);
    if (action == "TRACK_EVENT")
        trackEvent(info);
    else if (action == "TRACK_PAGE")
        trackPage(info);
    else if (action == "AUTO" && switcher && !switcher->isDisposed())
        trackPage(switcher->nameID + ":" + formatNumber(switcher->currentID));
}

void GOOGLE_ANALYTICS::trackEvent(const std::string& info) {
    const auto part = [&](std::size_t index) { return pieceOf(info, "-", index); };
    // "shop-buy-hat-3" gives category shop, action buy, label hat and value 3. A missing value
    // becomes -1, which is sent as no value, while 0 is sent as a real one.
    const double value = part(3).empty() ? -1 : parseNumber(part(3));
    debug(channel, "    > category: ", part(0));
    debug(channel, "    > action: ", part(1));
    debug(channel, "    > label: ", part(2));
    debug(channel, "    > value: ", value);
    GA_tracker->trackEvent(part(0), part(1), part(2), value >= 0 ? std::optional(value) : std::nullopt);
}

void GOOGLE_ANALYTICS::trackPage(const std::string& pageName) {
    const std::string page = ostrel::server_address + pageName;
    debug(channel, "    > page: ", page);
    GA_tracker->trackPageview(page);
}

} // namespace kestrin
