#include "ui/core/NUBO_LOADER.hpp"

#include "framework/FaultNotice.hpp"
#include "framework/ostrel.hpp"
#include "loaders/LoaderOstrel.hpp"
#include "loaders/LoaderXML.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/io/XmlElement.hpp"

namespace kestrin {

NUBO_LOADER::NUBO_LOADER() : _urlPath(ostrel::configParams.get("content_folder").toText() + "/") {
    declareField("_urlPath", _urlPath);
    listParameter("PARAM-_urlPath", _urlPath, std::nullopt);
    declareField("isLoaded", [this] { return isLoaded; });
}

NUBO_LOADER::~NUBO_LOADER() = default;

void NUBO_LOADER::initNubo() {
    const auto self = share(this);
    NUBO::initNubo();
    if (_urlPath.empty() || isLoaded || isDisposed())
        return;
    if (includesItself()) {
        // The file that holds this loader is the one that closes the loop.
        const std::string& closer = xml_filename.empty() ? _urlPath : xml_filename;
        report(_urlPath + ": the layout includes itself" + (closer == _urlPath ? "" : ", through " + closer));
        FaultNotice::show(closer == _urlPath ? closer + " loads itself."
                                             : closer + " loads " + _urlPath + " again, which makes a loop.");
        return;
    }
    loader_xml = std::make_unique<LoaderXML>(
        ostrel::relative_path + _urlPath,
        whileAlive([this](bool success, const std::string& data) { startBuild(success, data); }));
}

bool NUBO_LOADER::includesItself() const {
    for (const NUBO* node = parentNubo(); node; node = node->parentNubo()) {
        if (const auto* loader = dynamic_cast<const NUBO_LOADER*>(node); loader && loader->_urlPath == _urlPath)
            return true;
    }
    return false;
}

void NUBO_LOADER::startBuild(bool success, const std::string& data) {
    if (isDisposed())
        return;
    isLoaded = true;
    const auto kept = ostrel::layoutDocuments.find(_urlPath);
    xml_root = xml_loaded = kept != ostrel::layoutDocuments.end() ? kept->second : readDocument(success, data);
    if (!xml_loaded)
        return;
    if (ostrel::isDebugMode)
        ostrel::layoutDocuments[_urlPath] = xml_loaded;
    xml_filename = _urlPath;
    numNodes = 1;

    const auto self = share(this);
    if (auto* old = slot(0))
        old->dispose();
    setSlot(0, nullptr);
    // A command sent during the build may have replaced this child already.
    if (auto child = ostrel::buildNubo(xml_loaded, this))
        setSlot(0, std::move(child));
    // A root layout marked for debug mode would leave an empty window, which nothing ever fills.
    if (!slot(0) && !isDisposed() && this == ostrel::rootNubo.get() && !ostrel::isDebugMode)
        LoaderOstrel::stop(_urlPath + " builds nothing outside debug mode.");
}

std::shared_ptr<XmlElement> NUBO_LOADER::readDocument(bool success, const std::string& data) const {
    // In the player's words; none for a file that is missing in debug mode, which the editor can make.
    std::string fault;
    if (!success) {
        report(loader_xml ? loader_xml->failureReason() : _urlPath + ": not found");
        if (!ostrel::isDebugMode)
            fault = _urlPath + " could not be read.";
    } else if (const auto document = XmlElement::parse(data)) {
        return *document;
    } else {
        report(ostrel::relative_path + _urlPath + ": " + document.reason());
        fault = inPlayersWords(document.reason());
    }
    debug("*", "1");
    debug("*", "NUBO_LOADER.startBuild()");
    debug("*", "  > ERROR: " + _urlPath + " not found");
    debug("*", "  > Creating new xml file and child node..");
    // Without the root layout there is nothing to show, unless the editor is there to make it.
    if (!fault.empty() && this == ostrel::rootNubo.get() && !ostrel::isDebugMode) {
        LoaderOstrel::stop(fault);
        return nullptr;
    }
    if (!fault.empty())
        FaultNotice::show(fault);
    return std::make_shared<XmlElement>("NUBO-new");
}

std::string NUBO_LOADER::inPlayersWords(std::string_view parseFault) const {
    // A parse fault is "line L, column C: what".
    if (parseFault.ends_with(XmlElement::endsEarly))
        return _urlPath + " ends early.";
    return _urlPath + " is damaged at " + std::string(parseFault.substr(0, parseFault.find(": "))) + ".";
}

void NUBO_LOADER::refreshNubo(bool self, int index) {
    if (self || typeid(*this) != typeid(NUBO_LOADER))
        NUBO::refreshNubo(self, index);
    else if (xml_loaded && !isDisposed())
        rebuildSlot(0, xml_loaded);
}

} // namespace kestrin
