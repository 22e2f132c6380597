#pragma once

#include "runtime/core/Result.hpp"

#include <functional>
#include <map>
#include <optional>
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

    /// The text of a file that the scan has read, or why it could not, for the one loader that comes to build it: a
    /// server is asked for each file once. None when the scan did not read it, or handed it over already.
    static std::optional<Result<std::string>> takeFile(const std::string& address);
    /// Forgets the lists and the files that no loader has taken.
    static void shutDown();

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
    static std::map<std::string, Result<std::string>> files_;
};

} // namespace kestrin
