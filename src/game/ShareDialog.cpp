/*
 * Builds a link from the configured endpoint and a list of query parameters, and has the host open
 * it.
 */
#include "game/ShareDialog.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/io/Address.hpp"

namespace kestrin {

void openShareDialog() {
    const auto setting = [](std::string_view key) { return ostrel::configParams.get(key).toText(); };
    std::string url = setting("share_endpoint");
    if (url.empty())
        return;

    const std::pair<std::string_view, std::string> query[] = {
        {"app_id", setting("share_app_id")},
        {"link", setting("share_link")},
        {"picture", setting("share_picture")},
        {"name", "Kestrin"},
        {"caption", "<b>The Wildfire Fighting Game</b>"},
        {"description", "Command a team of elite fire-fighting ground units, helicopters and water bombers as they "
                        "battle raging wildfires around the world. Your team will jump into action against fires "
                        "ranging from cottage-country flare-ups to town-threatening infernos. Good luck!"},
        {"redirect_uri", setting("share_redirect_uri")}};
    // The separator is chosen anew for each pair: an endpoint without a "?" gets one before app_id
    // and "&" after that, while one that has a query already gets "&" throughout. Values are
    // encoded because a "&" inside one would otherwise end it early.
    for (const auto& [key, value] : query)
        url += (contains(url, "?") ? "&" : "?") + std::string(key) + "=" + encodeUrlComponent(value);
    Host::current().openLink(url);
}

} // namespace kestrin
