/*
 * Loads one library file per font family in turn, enters up to four faces of each in the shared
 * FontRegistry, and then emits ended. loadedFonts is the index of the family in progress, and
 * fileEnded moves it on whether the file came or not. Only a file that fails to load turns the
 * result into ERROR; a face missing from a loaded file is just logged.
 */
#include "loaders/LoaderFonts.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/EventLoop.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/library/AssetLibrary.hpp"
#include "utils/Debugger.hpp"

namespace kestrin {

namespace {

struct FaceKind {
    const char* suffix;
    bool bold;
    bool italic;
};

// A suffix gives the slant first and the weight second: the upright bold face of "Open_Sans" is
// looked up as "Open_Sans_normal_bold".
constexpr FaceKind faceKinds[] = {
    {"_normal_normal", false, false},
    {"_italic_normal", false, true},
    {"_normal_bold", true, false},
    {"_italic_bold", true, true},
};

std::string fileNameOf(const std::string& family) {
    return family + ".svg";
}

void registerFaces(const std::string& family, const AssetLibrary& file) {
    bool hasFailed = false;
    for (const FaceKind& kind : faceKinds) {
        const std::string id = family + kind.suffix;
        const FontFace* face = file.fontFace(id);
        if (!face || !FontRegistry::shared().add(family, kind.bold, kind.italic, *face)) {
            // ReferenceError means that the file has no face with this id, ArgumentError that the
            // registry did not accept the one it has.
            Debugger::debug("FONTS", face ? "      ! ERROR (ArgumentError): " : "      ! ERROR (ReferenceError): ",
                            id + " font not registered");
            // The family's remaining faces are still registered after a failure, but their success
            // is no longer logged.
            hasFailed = true;
        } else if (!hasFailed) {
            Debugger::debug("FONTS", "      > REGISTER FONT: ", id);
        }
    }
}

} // namespace

LoaderFonts::LoaderFonts(const std::vector<std::string>& families) {
    Debugger::debug("FONTS", "1");
    Debugger::debug("FONTS", "LoaderFonts");
    for (const std::string& family : families)
        _fontURLs.push_back(replaceAll(family, " ", "_"));
    // With no families the end is posted to the event loop instead of emitted here, because nobody
    // can connect to ended before the constructor has returned.
    if (_fontURLs.empty())
        EventLoop::current().post(whileAlive([this] { finish(); }));
    else
        loadNext();
}

void LoaderFonts::loadNext() {
    const std::string folder = ostrel::relative_path + ostrel::configParams.get("fonts_foldername").toText();
    const std::string address = folder + fileNameOf(_fontURLs[loadedFonts]);
    Debugger::debug("FONTS", "2");
    Debugger::debug("FONTS", "  > LOADING: ", address);
    loadAssetLibrary(address, whileAlive([this](const auto& file) { fileEnded(file); }));
}

void LoaderFonts::fileEnded(const Result<std::shared_ptr<AssetLibrary>>& file) {
    const std::string& family = _fontURLs[loadedFonts];
    if (file) {
        Debugger::debug("FONTS", "    > SUCCESS: ", fileNameOf(family) + " loaded");
        registerFaces(family, **file);
    } else {
        Debugger::debug("FONTS", "    ! ERROR: ", fileNameOf(family) + " not found\n");
        // The log is there in debug mode only; without a word the texts would change their look for no clear reason.
        report(file.reason() + "; the texts in " + family + " use a fallback font");
        allFontsLoaded = false;
    }

    if (++loadedFonts < _fontURLs.size())
        loadNext();
    else
        finish();
}

void LoaderFonts::finish() {
    Debugger::debug("FONTS", "2");
    if (allFontsLoaded)
        Debugger::debug("FONTS", "  SUCCESS: ", "All fonts are embedded.\n");
    else
        Debugger::debug("FONTS", "  ERROR: ", "Not all fonts are embedded.\n");
    ended.emit(allFontsLoaded ? COMPLETE : ERROR);
}

} // namespace kestrin
