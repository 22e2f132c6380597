#pragma once

#include "runtime/core/Trackable.hpp"

#include <functional>
#include <string>

namespace kestrin {

/// Fetches one text file and reports once, always later. Destroying the loader drops the report.
class LoaderXML : public Trackable {
public:
    /// On failure the text is empty.
    using Callback = std::function<void(bool success, const std::string& text)>;

    explicit LoaderXML(const std::string& url, Callback callback = {});

    /// Why the file could not be read, once that is known.
    const std::string& failureReason() const { return failureReason_; }

private:
    void COMPLETE_xml_loader(const std::string& text);
    void ERROR_xml_loader(const std::string& reason);

    Callback callback_;
    std::string failureReason_;
};

} // namespace kestrin
