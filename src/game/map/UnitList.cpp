#include "game/map/UnitList.hpp"

#include "game/map/TerrainGrid.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"

namespace kestrin {

namespace {

/// In pixels at map scale 1. A unit further out is no mistake of a few cells, and its place would not fit an integer.
constexpr double farthestPlace = TerrainGrid::maxSide * TerrainGrid::plainCellSide;

bool isPlace(double coordinate) {
    return std::abs(coordinate) <= farthestPlace;
}

/// The type, the position, and the bomber's recharge time.
std::size_t fieldsOf(UnitType type) {
    return type == UnitType::Bomber ? 4 : 3;
}

} // namespace

std::vector<UnitListEntry> parseUnitList(std::string_view list, std::string_view source, Point mapEnd) {
    const auto isOnMap = [mapEnd](Point place) {
        return place.x >= 0 && place.y >= 0 && place.x <= mapEnd.x && place.y <= mapEnd.y;
    };
    std::vector<UnitListEntry> entries;
    for (const std::string& entry : split(list, " ")) {
        if (entry.empty())
            continue;
        const auto number = [&](std::size_t field) {
            const std::string text = pieceOf(entry, ":", field);
            return text.empty() ? notANumber : parseNumber(text);
        };
        const auto reportEntry = [&](const std::string& deed, const std::string& reason) {
            report(std::string(source) + " " + deed + " the unit \"" + entry + "\"" + reason);
        };
        const auto type = parseUnitType(pieceOf(entry, ":", 0));
        const Point position{number(1), number(2)};
        if (!type) {
            reportEntry("leaves out", ": there is no such type");
        } else if (std::isnan(position.x) || std::isnan(position.y)) {
            reportEntry("leaves out", ": its position is not a number");
        } else if (!isPlace(position.x) || !isPlace(position.y)) {
            reportEntry("leaves out", ": its position lies further out than any map reaches");
        } else if (!isOnMap(position)) {
            // Moved onto the edge, it would stand where nobody meant it to.
            reportEntry("leaves out", ": its position lies off the map, which is " + formatNumber(mapEnd.x) + " by " +
                                          formatNumber(mapEnd.y) + " pixels");
        } else {
            if (split(entry, ":").size() > fieldsOf(*type))
                reportEntry("places",
                            " without its fields beyond the " + std::to_string(fieldsOf(*type)) + " it takes");
            entries.push_back({*type, position, number(3)});
        }
    }
    return entries;
}

} // namespace kestrin
