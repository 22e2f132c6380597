/*
 * Walks a root XML file and the files it names, and sorts the addresses of marked images into two
 * queues. A scan resets the static state first, then findAllImages fetches a file, RecurseXML goes
 * through its elements, and nested files lead back into findAllImages. loadDepth counts the open
 * fetches, and finishIfIdle runs the callback when that count is zero. The fetched texts, or the
 * failures, wait in files_ until takeFile hands them out.
 */
#include "utils/PreloadStuff.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/io/XmlElement.hpp"
#include "utils/Debugger.hpp"

#include <algorithm>

namespace kestrin {

std::vector<std::string> PreloadStuff::preloadList;
std::vector<std::string> PreloadStuff::preloadListPolite;
int PreloadStuff::loadDepth = 0;
std::function<void()> PreloadStuff::callBack;
std::set<std::string> PreloadStuff::scanned_;
std::map<std::string, Result<std::string>> PreloadStuff::files_;

namespace {

/// The last attribute that sets the member, whatever its kind and language.
std::string lastValueOf(const XmlElement& element, std::string_view member) {
    std::string value;
    for (const XmlAttribute& attribute : element.attributes()) {
        // The second "-" piece of the name decides, so "a-_urlPath" and "b-_urlPath" both set
        // "_urlPath". The loop doesn't stop at a match, which is how the later one wins.
        if (pieceOf(attribute.name, "-", 1) == member)
            value = attribute.value;
    }
    return value;
}

// A linear search rather than a set, because the list must keep the order of discovery. The index
// in the log is the size after the push, so the first address is shown as [1].
void addOnce(std::vector<std::string>& list, const std::string& listName, const std::string& address) {
    if (std::ranges::find(list, address) != list.end())
        return;
    list.push_back(address);
    Debugger::debug("*", "  > " + listName + '[' + std::to_string(list.size()) + "] = ", address);
}

} // namespace

void PreloadStuff::scan(const std::string& rootAddress, std::function<void()> done) {
    // Must come before the callback is stored, since it clears callBack.
    shutDown();
    callBack = std::move(done);
    findAllImages(rootAddress);
    // An empty root address starts no fetch, so nothing else would run the callback. If a fetch
    // has already run it, callBack is null and this does nothing.
    finishIfIdle();
}

void PreloadStuff::shutDown() {
    preloadList.clear();
    preloadListPolite.clear();
    scanned_.clear();
    files_.clear();
    loadDepth = 0;
    callBack = nullptr;
}

std::optional<Result<std::string>> PreloadStuff::takeFile(const std::string& address) {
    auto kept = files_.extract(address);
    if (kept.empty())
        return std::nullopt;
    return std::move(kept.mapped());
}

void PreloadStuff::findAllImages(const std::string& address) {
    // The address is recorded before its fetch starts, so a file that names itself or one of its
    // ancestors ends the recursion here.
    if (address.empty() || !scanned_.insert(address).second)
        return;
    ++loadDepth;
    struct Scanned {
        std::string text;
        Result<std::shared_ptr<XmlElement>> root;
    };
    const auto parse = [](std::string text) -> Result<Scanned> {
        // Parsing comes before the move on the next line, which would leave it an emptied text. A
        // parse error stays inside Scanned, so the text of a malformed file is still kept in
        // files_.
        auto root = XmlElement::parse(text);
        return Scanned{std::move(text), std::move(root)};
    };
    // A file that is missing or malformed is reported when a loader comes to build it.
    Fetcher::current().fetchDecoded<Scanned>(address, parse, [address](Result<Scanned> scanned) {
        files_.insert_or_assign(address, scanned ? Result<std::string>(std::move(scanned->text)) : scanned.failure());
        if (scanned && scanned->root)
            RecurseXML(**scanned->root);
        // Lowered only after RecurseXML has counted the nested files. With one file that names
        // another, the count goes 1, 2, 1, 0; lowering it earlier could reach zero between parent
        // and child and report too soon.
        --loadDepth;
        finishIfIdle();
    });
}

void PreloadStuff::finishIfIdle() {
    // The exchange empties callBack before the call, so it runs once, and a callback that starts a
    // new scan doesn't have its own callback wiped afterwards.
    if (loadDepth == 0 && callBack)
        std::exchange(callBack, nullptr)();
}

void PreloadStuff::RecurseXML(const XmlElement& element) {
    for (const auto& child : element.children()) {
        const std::string type = pieceOf(child->name(), "-", 0);
        if (type == "IMAGE")
            addImage(*child);
        else if (type == "BASIC_nubo")
            findAllImages(LocateUrlPath(*child));
        RecurseXML(*child);
    }
}

void PreloadStuff::addImage(const XmlElement& image) {
    const std::string address = LocateUrlPath(image);
    // A "?" marks a query, or a key of the data store: neither is known this early. An empty address names no
    // picture, and its certain failure would end start-up before the rest had loaded.
    if (address.empty() || contains(address, "?"))
        return;
    // Any value other than 1 or 2 leaves the image out of both queues.
    const double type = LocatePreloadable(image);
    if (type == 1)
        addOnce(preloadList, "preloadList", address);
    else if (type == 2)
        addOnce(preloadListPolite, "preloadListPolite", address);
}

std::string PreloadStuff::LocateUrlPath(const XmlElement& element) {
    return lastValueOf(element, "_urlPath");
}

double PreloadStuff::LocatePreloadable(const XmlElement& element) {
    return parseNumber(lastValueOf(element, "_preloadType"));
}

} // namespace kestrin
