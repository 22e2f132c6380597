#include "game/map/UnitList.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"

namespace kestrin {

std::vector<UnitListEntry> parseUnitList(std::string_view list) {
    std::vector<UnitListEntry> entries;
    for (const std::string& entry : split(list, " ")) {
        if (entry.empty())
            continue;
        const auto number = [&](std::size_t field) {
            const std::string text = pieceOf(entry, ":", field);
            return text.empty() ? notANumber : parseNumber(text);
        };
        const auto type = parseUnitType(pieceOf(entry, ":", 0));
        const Point position{number(1), number(2)};
        if (!type)
            report("the unit \"" + entry + "\" is left out: there is no such type");
        else if (!std::isfinite(position.x) || !std::isfinite(position.y))
            report("the unit \"" + entry + "\" is left out: its position is not a number");
        else
            entries.push_back({*type, position, number(3)});
    }
    return entries;
}

} // namespace kestrin
