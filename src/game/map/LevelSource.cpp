/*
 * Turns an SVG painting into a grid size and a number of layers, and renders its top-level groups
 * one at a time. Parsing settles the size first and then counts the layers, so painting can rely
 * on both. Each painting is made from a small document of its own, put together from the root's
 * tag and the one group wanted.
 */
#include "game/map/LevelSource.hpp"

#include "game/map/TerrainGrid.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/library/SvgRendering.hpp"
#include "runtime/library/SvgSheet.hpp"

namespace kestrin {

namespace {

int cellsAlong(const XmlElement& root, std::string_view side) {
    return roundToInt(parseNumber(pieceOf(root.attribute(side), "px", 0)) / TerrainGrid::plainCellSide);
}

// The excerpt holds the group alone, so the root's attributes, such as a viewBox or namespaces,
// have to be written out again for it to be drawn as before. Their values are escaped anew.
std::string openingTagOf(const XmlElement& root) {
    std::string tag = "<svg";
    for (const auto& [name, value] : root.attributes())
        tag += ' ' + name + "=\"" + escapeMarkup(value) + '"';
    return tag + '>';
}

} // namespace

Result<LevelSource> LevelSource::parse(std::string_view svg) {
    auto sheet = SvgSheet::parse(svg);
    if (!sheet)
        return sheet.failure();

    LevelSource source;
    source.sheet_ = std::move(*sheet);
    source.columns_ = cellsAlong(source.sheet_->root(), "width");
    source.rows_ = cellsAlong(source.sheet_->root(), "height");
    if (std::min(source.columns_, source.rows_) < 1 || std::max(source.columns_, source.rows_) > TerrainGrid::maxSide)
        return Failure{"its width and height must give from 1 to " + std::to_string(TerrainGrid::maxSide) + " cells"};

    // Counting ends at the first gap: with layer0, layer1 and layer3 the count is 2.
    while (source.layerCount_ < maxLayers && source.find("layer" + std::to_string(source.layerCount_)))
        ++source.layerCount_;
    if (source.layerCount_ == 0)
        return Failure{"it has no top-level group with the id \"layer0\""};
    source.warnOfUnreadLayers();
    return source;
}

Result<std::shared_ptr<Bitmap>> LevelSource::paint(std::string_view group) const {
    const XmlElement* art = find(group);
    // Nothing to paint is a success with a null bitmap; a failure means that the rendering went
    // wrong.
    if (!art || art->children().empty())
        return std::shared_ptr<Bitmap>();

    // A layer that the painter has hidden in the editor still counts.
    const std::string show = "<style>#" + std::string(group) + " { display: inline !important }</style>";
    const std::string document = openingTagOf(sheet_->root()) + show +
                                 R"(<g shape-rendering="crispEdges" text-rendering="optimizeSpeed">)" +
                                 sheet_->excerpt(*art) + "</g></svg>";
    auto painting = std::make_shared<Bitmap>(columns_ * TerrainGrid::plainCellSide, rows_ * TerrainGrid::plainCellSide);
    if (const auto rendered = renderSvg(document, *painting); !rendered)
        return Failure{std::string(group) + ": " + rendered.reason()};
    return painting;
}

const XmlElement* LevelSource::find(std::string_view group) const {
    const auto& groups = sheet_->symbols();
    const auto found = std::ranges::find(groups, group, [](const XmlElement* each) { return each->attribute("id"); });
    return found == groups.end() ? nullptr : *found;
}

void LevelSource::warnOfUnreadLayers() const {
    // The walk starts at the first number that was not read and includes maxLayers itself, so a
    // painting with layer0 to layer50 gets a warning for layer50.
    for (int number = layerCount_; number <= maxLayers; ++number) {
        if (const std::string name = "layer" + std::to_string(number); find(name))
            report(name + " is left out: layers are read up to the first missing number, and up to 49");
    }
}

} // namespace kestrin
