#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Trackable.hpp"
#include "runtime/text/StyleSheet.hpp"

#include <functional>

namespace kestrin {

class LoaderFonts;

/// The framework's style sheet. It loads its own files, one after another, and then the fonts that they name.
class LoaderCSS : public StyleSheet, public Trackable {
public:
    /// `list` holds file names separated by blanks. The callback runs later, whether everything loaded or not.
    LoaderCSS(const std::string& list, std::function<void()> callback);
    ~LoaderCSS() override;

    /// The families that the styles name, each once, with "_" for every blank.
    std::vector<std::string> fontList;

private:
    void loadNext();
    void fileEnded(const Result<std::string>& text);
    void collectFonts();
    void loadFonts();
    void finish();

    std::vector<std::string> _cssFilenames;
    std::size_t css_index = 0;
    /// The texts of the files loaded so far.
    std::string all_fonts;
    std::function<void()> callback_;
    std::unique_ptr<LoaderFonts> fonts_;
};

} // namespace kestrin
