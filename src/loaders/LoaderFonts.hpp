#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Signal.hpp"

namespace kestrin {

class AssetLibrary;

/// Loads one font file for each family, one after another, and registers the faces that each names.
class LoaderFonts : public Trackable {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view ERROR = "error loading font";

    explicit LoaderFonts(const std::vector<std::string>& families);

    /// Always later: COMPLETE when every file loaded, else ERROR. A handler may destroy the loader.
    Signal<std::string_view> ended;

private:
    void loadNext();
    void fileEnded(const Result<std::shared_ptr<AssetLibrary>>& file);
    void finish();

    /// With "_" for every blank.
    std::vector<std::string> _fontURLs;
    std::size_t loadedFonts = 0;
    bool allFontsLoaded = true;
};

} // namespace kestrin
