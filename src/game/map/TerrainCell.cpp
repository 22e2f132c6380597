/*
 * Turns a cell's look and picture layer into text keys and back.
 */
#include "game/map/TerrainCell.hpp"

#include "runtime/core/Number.hpp"

namespace kestrin {

namespace {

constexpr std::string_view layerPrefix = "layer";

} // namespace

std::string_view toText(Look look) {
    return look == Look::Blank ? "Blank" : look == Look::HoseFire ? "HoseFire" : "";
}

std::optional<Look> parseLook(std::string_view text) {
    // Comparing with toText keeps both directions in step; empty text gives Own.
    for (const Look look : {Look::Own, Look::Blank, Look::HoseFire}) {
        if (toText(look) == text)
            return look;
    }
    return std::nullopt;
}

std::string TerrainCell::layerName() const {
    if (layer == noLayer)
        return {};
    return std::string(layerPrefix) + (layer == buildingsLayer ? "Buildings" : std::to_string(layer));
}

void TerrainCell::setLayerName(std::string_view name) {
    // The prefix is skipped by length and not compared. The min keeps substr from throwing on a
    // shorter name. "layer7" gives 7, while "layerBuildings" leaves no number and so means a
    // building.
    const double number = parseNumber(name.substr(std::min(layerPrefix.size(), name.size())));
    layer = std::isnan(number) ? buildingsLayer : static_cast<std::int16_t>(std::clamp<double>(number, 0, INT16_MAX));
}

} // namespace kestrin
