/*
 * Splits a tag at its dashes: "lib-menu-2" gives "lib", "menu" and "menu-2"; words after the third
 * are dropped.
 */
#include "framework/ElementTag.hpp"

#include "runtime/core/Strings.hpp"

namespace kestrin {

ElementTag::ElementTag(std::string_view tag) {
    const auto words = split(tag, "-");
    isOneWord = words.size() == 1;
    libraryID = words[0];
    name = words[isOneWord ? 0 : 1];
    nameID = words.size() > 2 ? name + "-" + words[2] : name;
}

} // namespace kestrin
