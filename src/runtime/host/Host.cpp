#include "runtime/host/Host.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"

#include <algorithm>

namespace kestrin {

namespace {

bool isSafeLink(std::string_view url) {
    const std::string lower = toLower(url);
    const bool hasSafeScheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    return hasSafeScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

bool Host::openLink(std::string_view url, std::string_view window) {
    const Result<> opened = isSafeLink(url) ? openInBrowser(std::string(url), window)
                                            : Failure{"only http, https and mailto links are opened"};
    if (!opened)
        report("Cannot open \"" + std::string(url) + "\": " + opened.reason());
    return bool(opened);
}

std::string Host::fileNameOf(std::string_view proposedName) {
    return split(proposedName, "/").back();
}

SaveOutcome Host::writeChosenFile(const std::string& path, std::string_view bytes) {
    const Result<> written = writeFileAtomically(path, bytes);
    if (written)
        return {SaveOutcome::Status::Saved, path};
    const std::string reason = "Cannot save " + path + ": " + written.reason();
    report(reason);
    return {SaveOutcome::Status::Failed, reason};
}

} // namespace kestrin
