/*
 * Maps the font names of text formats to faces that fontconfig can find. Registered faces are
 * stored under a normalised family name with the bold and italic flags, and lookups normalise in
 * the same way. Names without a registered face pass through a small table of generic names.
 */
#include "runtime/text/FontRegistry.hpp"

#include "runtime/core/Handle.hpp"
#include "runtime/core/Strings.hpp"

#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace kestrin {

namespace {

using Table = std::map<std::string_view, std::string_view>;

std::string translated(const Table& table, std::string_view key, std::string_view otherwise) {
    const auto found = table.find(key);
    return std::string(found == table.end() ? otherwise : found->second);
}

// " My Font " and "my_font" both become "my_font".
std::string keyOf(std::string_view family) {
    return replaceAll(toLower(trim(family)), " ", "_");
}

std::string installedName(std::string_view family) {
    static const Table generic{{"_sans", "Noto Sans"},  {"sans-serif", "Noto Sans"},  {"_serif", "Noto Serif"},
                               {"serif", "Noto Serif"}, {"_typewriter", "monospace"}, {"mono", "monospace"}};
    return translated(generic, keyOf(family), trim(family));
}

bool isInstalled(const std::string& family) {
    const std::string name = installedName(family);
    const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    const Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), nullptr));
    // "monospace" is an alias of fontconfig and not a listed family, so the listing would miss it.
    return name == "monospace" || (fonts && fonts->nfont > 0);
}

} // namespace

FontRegistry& FontRegistry::shared() {
    static FontRegistry registry;
    return registry;
}

bool FontRegistry::add(std::string_view family, bool bold, bool italic, FontFace face) {
    if (std::ranges::none_of(split(face.families, ","), isInstalled))
        return false;
    // A second registration under the same key replaces the first.
    faces_[{keyOf(family), bold, italic}] = std::move(face);
    return true;
}

FontFace FontRegistry::resolve(std::string_view font, bool bold, bool italic) const {
    // Weight counts for more than slant: a request for bold italic tries bold upright before
    // regular italic.
    const std::pair<bool, bool> nearestFirst[] = {{bold, italic}, {bold, !italic}, {!bold, italic}, {!bold, !italic}};
    std::vector<std::string> names = split(font, ",");
    for (std::string& name : names) {
        for (const auto& [isBold, isItalic] : nearestFirst) {
            // The first registered name wins alone: the other names in the list are dropped, and
            // the weight and slant are those of the stored face, not those asked for.
            if (const auto found = faces_.find({keyOf(name), isBold, isItalic}); found != faces_.end())
                return found->second;
        }
        name = installedName(name);
    }
    return {join(names, ","), bold ? 700 : 400, italic};
}

void FontRegistry::setLanguage(std::string_view code) {
    static const Table tags{{"", "en"}, {"cn", "zh-cn"}, {"jp", "ja"}, {"in", "hi"}};
    const std::string lowerCase = toLower(code);
    // "JP" becomes "ja" and an empty code "en", while "zh-TW" is not in the table and is kept as
    // "zh-tw".
    language_ = translated(tags, lowerCase, lowerCase);
}

} // namespace kestrin
