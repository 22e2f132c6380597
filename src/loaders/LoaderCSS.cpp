/*
 * Fetches a list of style files strictly one at a time, joins their texts in list order, parses
 * the result once and then loads the fonts that its styles name. fileEnded drives the sequence: it
 * moves css_index on and either calls loadNext again or goes on to the fonts. A file that fails is
 * reported and skipped, so a failed load does not keep finish from running the callback.
 */
#include "loaders/LoaderCSS.hpp"

#include "framework/ostrel.hpp"
#include "loaders/LoaderFonts.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Fetcher.hpp"
#include "utils/Debugger.hpp"

#include <algorithm>

namespace kestrin {

LoaderCSS::LoaderCSS(const std::string& list, std::function<void()> callback)
    : _cssFilenames(split(list, " ")), callback_(std::move(callback)) {
    Debugger::debug("CSS", "1");
    Debugger::debug("CSS", "LoaderCSS");
    if (ostrel::isDebugMode) {
        _cssFilenames.push_back("shared/data/styles_editor.css");
        _cssFilenames.push_back("shared/data/styles_components.css");
    }
    loadNext();
}

LoaderCSS::~LoaderCSS() = default;

void LoaderCSS::loadNext() {
    const std::string& file = _cssFilenames[css_index];
    Debugger::debug("CSS", "2");
    Debugger::debug("CSS", "  > LOADING: ", file);
    Fetcher::current().fetch(ostrel::relative_path + file, whileAlive([this](const auto& text) { fileEnded(text); }));
}

void LoaderCSS::fileEnded(const Result<std::string>& text) {
    const std::string& file = _cssFilenames[css_index];
    if (text) {
        Debugger::debug("CSS", "    > SUCCESS: ", file + " has been loaded.");
        all_fonts += *text;
    } else {
        Debugger::debug("CSS", "    ! ERROR: ", file + " file not found.");
        // The log is there in debug mode only, and the texts would otherwise lose their look for no clear reason.
        report(text.reason() + "; the texts are drawn without its styles");
    }

    if (++css_index < _cssFilenames.size()) {
        loadNext();
    } else {
        // The files go in as one text, with the two debug files last. collectFonts reads the
        // parsed styles, so it has to come after this.
        parse(all_fonts);
        collectFonts();
        loadFonts();
    }
}

void LoaderCSS::collectFonts() {
    for (const std::string& name : styleNames()) {
        // "Open Sans" becomes "Open_Sans", the form LoaderFonts uses in file names. Styles that
        // give no family are passed over.
        const std::string family = replaceAll(style(name)->get("font-family"), " ", "_");
        if (!family.empty() && std::ranges::find(fontList, family) == fontList.end())
            fontList.push_back(family);
    }
}

void LoaderCSS::loadFonts() {
    if (fontList.empty()) {
        finish();
        return;
    }
    fonts_ = std::make_unique<LoaderFonts>(fontList);
    fonts_->ended.connect(this, &LoaderCSS::finish);
}

void LoaderCSS::finish() {
    // Usually runs inside the font loader's own ended signal, which lets a handler destroy the
    // loader. Without fonts the pointer is already null.
    fonts_.reset();
    if (callback_)
        callback_();
}

} // namespace kestrin
