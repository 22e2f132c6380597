#include "loaders/LoaderXML.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/io/Fetcher.hpp"
#include "utils/PreloadStuff.hpp"

#include <utility>

namespace kestrin {

LoaderXML::LoaderXML(const std::string& url, Callback callback) : callback_(std::move(callback)) {
    auto arrived = whileAlive([this](const Result<std::string>& text) {
        if (text)
            COMPLETE_xml_loader(*text);
        else
            ERROR_xml_loader(text.reason());
    });
    // The picture scan has read the root layout already. Asked again, a server that did not answer would keep the
    // player waiting twice as long.
    if (auto scanned = PreloadStuff::takeFile(url))
        EventLoop::current().post(
            [arrived = std::move(arrived), text = std::move(*scanned)]() mutable { arrived(text); });
    else
        Fetcher::current().fetch(url, std::move(arrived));
}

// Both take the callback out first, since calling it may destroy this loader.

void LoaderXML::COMPLETE_xml_loader(const std::string& text) {
    if (const auto callback = std::exchange(callback_, {}))
        callback(true, text);
}

void LoaderXML::ERROR_xml_loader(const std::string& reason) {
    failureReason_ = reason;
    if (const auto callback = std::exchange(callback_, {}))
        callback(false, "");
}

} // namespace kestrin
