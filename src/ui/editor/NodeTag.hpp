#pragma once

#include <string>
#include <string_view>

namespace kestrin {

/// An element's tag as the panel shows it: "NUBO-page-splash" has the type "NUBO" and the name "page-splash".
struct NodeTag {
    explicit NodeTag(std::string_view tag);

    std::string type;
    std::string name;
};

} // namespace kestrin
