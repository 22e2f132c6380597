#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Loads a layout file and builds it as its only child. One of these is the root of the whole tree.
class NUBO_LOADER : public NUBO {
public:
    NUBO_LOADER();
    ~NUBO_LOADER() override;

    std::string _urlPath;
    /// The very document that the tree is built from: edits to the tree's elements are edits of it.
    std::shared_ptr<XmlElement> xml_loaded;
    bool isLoaded = false;

    void initNubo() override;
    void refreshNubo(bool self = true, int index = 0) override;
    void startBuild(bool success, const std::string& data);

private:
    bool includesItself() const;
    /// A file that cannot be read is reported, and the player is told; it gives an empty element, or null when the
    /// program is ending for want of the root layout.
    std::shared_ptr<XmlElement> readDocument(bool success, const std::string& data) const;
    std::string inPlayersWords(std::string_view parseFault) const;

    std::unique_ptr<LoaderXML> loader_xml;
};

} // namespace kestrin
