#pragma once

#include "runtime/core/Trackable.hpp"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace kestrin {

/// Fetches one text file and reports once, always later. Destroying the loader drops the report. A file that the
/// picture scan has read, or failed to, is reported as it came there, without asking for it again.
class LoaderXML : public Trackable {
public:
    /// On failure the text is empty.
    using Callback = std::function<void(bool success, const std::string& text)>;
    /// `param` is the caller's value on success and null on failure, which reports no param.
    template <class Param>
    using ParamCallback = std::function<void(bool success, const std::string& text, const Param* param)>;

    explicit LoaderXML(const std::string& url, Callback callback = {});

    /// Hands `param` back with the text, typed, so that one callback can serve several loads.
    template <class Param>
    LoaderXML(const std::string& url, std::type_identity_t<ParamCallback<Param>> callback, Param param)
        : LoaderXML(url, handingBack(std::move(callback), std::move(param))) {}

    /// Why the file could not be read, once that is known.
    const std::string& failureReason() const { return failureReason_; }

private:
    template <class Param>
    static Callback handingBack(ParamCallback<Param> callback, Param param) {
        if (!callback)
            return {};
        return [callback = std::move(callback), param = std::move(param)](bool success, const std::string& text) {
            callback(success, text, success ? &param : nullptr);
        };
    }

    void COMPLETE_xml_loader(const std::string& text);
    void ERROR_xml_loader(const std::string& reason);

    Callback callback_;
    std::string failureReason_;
};

} // namespace kestrin
