/*
 * Splits a tag at its hyphens; without one, the type is "NUBO" and the tag the name.
 */
#include "ui/editor/NodeTag.hpp"

#include "runtime/core/Strings.hpp"

namespace kestrin {

NodeTag::NodeTag(std::string_view tag) : type("NUBO"), name(tag) {
    const auto parts = split(tag, "-");
    if (parts.size() > 1) {
        type = parts[0];
        name = parts.size() > 2 ? parts[1] + "-" + parts[2] : parts[1];
    }
}

} // namespace kestrin
