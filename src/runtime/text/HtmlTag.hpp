#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

/// An opening or closing tag. Names are in lower case; that of "<>" and "</>" is empty.
struct HtmlTag {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool opens = true;
    bool closes = false;

    /// Takes a tag off the front of `html`. Nothing, and no change, when what stands there is no tag.
    static std::optional<HtmlTag> take(std::string_view& html);

    /// Empty when it is not there.
    std::string attribute(std::string_view attributeName) const;
};

/// Replaces the named and numbered entities that it knows, and leaves everything else.
std::string decodeEntities(std::string_view text);

} // namespace kestrin
