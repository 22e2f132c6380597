/*
 * Decides whether a link may leave the program, and writes the file that a save dialog chose. A
 * link has to pass the permit, then the checks of its address, before the derived host's
 * openInBrowser sees it. Both paths report what went wrong as well as returning it.
 */
#include "runtime/host/Host.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Files.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// The desktop hands a link to its opener as one argument of a new program, and Linux takes none of more than 32 pages
/// with its closing zero.
constexpr std::size_t longestLink = 128 * 1024 - 1;
/// Of a link that is named on standard error.
constexpr std::size_t longestShownLink = 120;

bool isSafeLink(std::string_view url) {
    const std::string lower = toLower(url);
    const bool hasSafeScheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    return hasSafeScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

Result<> checkLink(std::string_view url) {
    if (!isSafeLink(url))
        return Failure{"only http, https and mailto links are opened"};
    // A link of 131071 bytes still passes.
    if (url.size() > longestLink)
        return Failure{"the desktop's link opener takes at most " + std::to_string(longestLink) + " bytes"};
    return {};
}

std::string shown(std::string_view url) {
    const std::string head = firstCharacters(url, longestShownLink);
    return '"' + head + (head.size() < url.size() ? "…\" (" + std::to_string(url.size()) + " bytes)" : "\"");
}

} // namespace

bool Host::openLink(std::string_view url, std::string_view window) {
    if (!linkPermit_.allowsLink()) {
        // The insertion succeeds only the first time for an address, which keeps content that
        // tries it in every frame from filling the report.
        if (unaskedLinks_.emplace(url).second)
            report("Cannot open " + shown(url) +
                   ": a link opens only for a click or key of the player's, one for each");
        return false;
    }
    Result<> opened = checkLink(url);
    if (opened) {
        // Spent before the browser is tried, so a failed attempt uses up the click as well. A link
        // that checkLink refused leaves it for another.
        linkPermit_.useLink();
        opened = openInBrowser(std::string(url), window);
    }
    if (!opened)
        report("Cannot open " + shown(url) + ": " + opened.reason());
    return bool(opened);
}

std::string Host::fileNameOf(std::string_view proposedName) {
    return split(proposedName, "/").back();
}

SaveOutcome Host::writeChosenFile(const std::string& path, std::string_view bytes) {
    const Result<> written = writeFileAtomically(path, bytes);
    if (written)
        return {SaveOutcome::Status::Saved, path};
    // The caller gets the same sentence that is reported here, so it need not report it again.
    const std::string reason = "Cannot save " + path + ": " + written.reason();
    report(reason);
    return {SaveOutcome::Status::Failed, reason};
}

} // namespace kestrin
