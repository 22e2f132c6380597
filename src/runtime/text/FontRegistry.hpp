#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace kestrin {

/// A face of the fonts that are installed on the machine.
struct FontFace {
    /// Separated by commas; the first that has a character draws it.
    std::string families;
    int weight = 400;
    bool italic = false;

    bool operator==(const FontFace&) const = default;
};

/// Gives installed fonts the family names that style sheets use, and knows the language of the text.
class FontRegistry {
public:
    /// The one that text fields use. Like the installed fonts, it lasts as long as the process.
    static FontRegistry& shared();

    /// Names one of a family's four faces. Family names ignore case, and "_" equals a blank.
    /// False, and no change, when none of the face's families is installed.
    bool add(std::string_view family, bool bold, bool italic, FontFace face);

    /// The face for a format's `font`. A family that lacks the face asked for lends its nearest one, and a name that
    /// is not registered stands for the installed family of that name.
    FontFace resolve(std::string_view font, bool bold, bool italic) const;

    /// Chooses among the regional forms of glyphs, for text that is set from now on.
    /// Takes the framework's codes ("CN", "JP", "IN") as well as language tags ("zh-tw").
    void setLanguage(std::string_view code);
    /// A language tag.
    const std::string& language() const { return language_; }

private:
    std::map<std::tuple<std::string, bool, bool>, FontFace> faces_;
    std::string language_ = "en";
};

} // namespace kestrin
