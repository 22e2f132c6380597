#include "loaders/LoaderXML.hpp"

#include "runtime/io/Fetcher.hpp"

#include <utility>

namespace kestrin {

LoaderXML::LoaderXML(const std::string& url, Callback callback) : callback_(std::move(callback)) {
    Fetcher::current().fetch(url, whileAlive([this](const Result<std::string>& text) {
                                 if (text)
                                     COMPLETE_xml_loader(*text);
                                 else
                                     ERROR_xml_loader(text.reason());
                             }));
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
