#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kestrin {

class XmlElement;

/// Finds the pictures that layouts mark for preloading, before any component exists.
class PreloadStuff {
public:
    PreloadStuff() = delete;

    /// Forgets any earlier scan and reads the root layout and the files that it names. `done` runs when the last of
    /// them has loaded or failed, and at once for an empty address.
    static void scan(const std::string& rootAddress, std::function<void()> done);

    /// Empty when the element has none.
    static std::string LocateUrlPath(const XmlElement& element);
    /// 1 stands for the main queue and 2 for the polite one; 0 when the element has none.
    static double LocatePreloadable(const XmlElement& element);

    /// Addresses as they are written, each once, in the order found.
    static std::vector<std::string> preloadList;
    static std::vector<std::string> preloadListPolite;

private:
    static void findAllImages(const std::string& address);
    static void RecurseXML(const XmlElement& element);
    static void addImage(const XmlElement& image);
    static void finishIfIdle();

    /// The files that are still loading.
    static int loadDepth;
    static std::function<void()> callBack;
    /// Files may name each other in a circle.
    static std::set<std::string> scanned_;
};

} // namespace kestrin
