#pragma once

#include <string>
#include <string_view>

namespace kestrin {

/// The tag of a layout element, libraryID-name[-suffix], taken apart. A tag of one word is all three.
struct ElementTag {
    explicit ElementTag(std::string_view tag);

    std::string libraryID;
    std::string name;
    /// The name with its suffix.
    std::string nameID;
    bool isOneWord = false;
};

} // namespace kestrin
