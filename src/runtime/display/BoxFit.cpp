/*
 * Turns the name of a fitting mode into its enum value, and works out the size that content takes
 * in a box under such a mode. Both functions are pure and share no state.
 */
#include "runtime/display/BoxFit.hpp"

#include "runtime/core/Strings.hpp"

#include <algorithm>

namespace kestrin {

std::optional<FitMode> parseFitMode(std::string_view name) {
    static constexpr std::pair<std::string_view, FitMode> modes[] = {
        {"proportionaloutside", FitMode::ProportionalOutside},
        {"proportionalinside", FitMode::ProportionalInside},
        {"stretch", FitMode::Stretch},
        {"widthonly", FitMode::WidthOnly},
        {"heightonly", FitMode::HeightOnly},
        {"none", FitMode::None},
    };
    // "PROPORTIONAL_INSIDE" and "proportionalInside" both become "proportionalinside", so the
    // names in the table must be lower case without underscores.
    const std::string plainName = toLower(replaceAll(name, "_", ""));
    for (const auto& [modeName, mode] : modes) {
        if (modeName == plainName)
            return mode;
    }
    return std::nullopt;
}

Point fitIntoBox(Point content, Point box, FitMode mode) {
    // Written as a negation so that NaN lands here too; past this line the divisions have positive
    // divisors.
    if (!(content.x > 0 && content.y > 0))
        return content;
    switch (mode) {
    case FitMode::ProportionalOutside:
        // Content of 200 by 100 in a box of 100 by 100 has ratios 0.5 and 1. The larger keeps 200
        // by 100 and covers the box; the smaller, used for the inside mode, gives 100 by 50.
        return content * std::max(box.x / content.x, box.y / content.y);
    case FitMode::ProportionalInside:
        return content * std::min(box.x / content.x, box.y / content.y);
    case FitMode::Stretch:
        return box;
    case FitMode::WidthOnly:
        return {box.x, content.y};
    case FitMode::HeightOnly:
        return {content.x, box.y};
    case FitMode::None:
        break;
    }
    return content;
}

} // namespace kestrin
