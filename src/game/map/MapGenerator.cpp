/*
 * Builds a level's terrain grid from paintings whose colours stand for terrain types, then draws a
 * picture of that grid. The legend is read first, since its colours are the key to the paintings.
 * Each painting is sampled around the centre of every cell, and later paintings override the types
 * that earlier ones gave. The picture depends on the finished grid alone: cells are copied onto
 * one sheet per height, and the sheets are stacked from the lowest up.
 */
#include "game/map/MapGenerator.hpp"

#include "game/map/BlitCache.hpp"
#include "game/map/LevelSource.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Image.hpp"
#include "utils/Library.hpp"

namespace kestrin {

namespace {

using enum TerrainType;

constexpr int side = TerrainGrid::plainCellSide;
constexpr int numLayers = 50;

/// The swatches of the legend from the top; the one without a type is the colour of fire.
constexpr TerrainType legendOrder[] = {Tree,     Bush,   Grass, Lawn,  WaterShallow, WaterDeep, None,
                                       Building, Gravel, Sand,  Marsh, Road,         Blank};
// None can serve as the key for fire because no typing rule uses it, so the fire colour by itself
// never gives a cell a type.
constexpr TerrainType fireSwatch = None;

struct TypingRule {
    TerrainType type;
    /// How many layers above the painted one the type stands. Buildings stand above all.
    int height;
};

/// The first rule whose colour is among a cell's samples decides.
constexpr TypingRule typingTable[] = {{Building, 0}, {WaterShallow, 0}, {WaterDeep, 0}, {Marsh, 0},
                                      {Blank, 0},    {Lawn, 1},         {Gravel, 1},    {Road, 1},
                                      {Sand, 1},     {Grass, 2},        {Bush, 3},      {Tree, 4}};

using MapColors = PerTerrainType<Color>;
using Samples = std::array<Color, 5>;

Color colorAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixel(x, y) & 0xFFFFFF;
}

Result<MapColors> readLegend() {
    constexpr int swatchSide = 20;
    const auto legend = Library::getAsset("MapLegend");
    // A symbol that draws nothing counts as missing; otherwise every type would get the colour of
    // an empty bitmap.
    if (legend->localBounds().isEmpty())
        return Failure{"no library has the symbol MapLegend"};
    Bitmap swatches(swatchSide, swatchSide * std::size(legendOrder));
    swatches.draw(*legend);

    MapColors colors;
    // Reads the middle of each swatch, away from blended edges: Tree in row 0 at y 10, Building in
    // row 7 at y 150. The row advances inside the expression, once per swatch.
    for (int row = 0; const TerrainType key : legendOrder)
        colors[key] = colorAt(swatches, swatchSide / 2, swatchSide / 2 + swatchSide * row++);
    return colors;
}

// Takes the centre and its four diagonal neighbours. Colours are matched exactly, so one blended
// pixel at the centre does not cost the cell its type as long as another sample is pure.
Samples sample(const Bitmap& painting, const TerrainCell& cell) {
    const int x = cell.i * side + side / 2;
    const int y = cell.j * side + side / 2;
    return {colorAt(painting, x, y), colorAt(painting, x + 1, y + 1), colorAt(painting, x - 1, y + 1),
            colorAt(painting, x - 1, y - 1), colorAt(painting, x + 1, y - 1)};
}

void typeCell(TerrainCell& cell, const Samples& samples, const MapColors& mapColors, int paintedLayer) {
    const auto holds = [&](TerrainType key) { return std::ranges::find(samples, mapColors[key]) != samples.end(); };
    // Fire is independent of the type. A cell with only the fire colour keeps the type from an
    // earlier painting and burns, and a later painting that changes the type does not put the fire
    // out.
    if (holds(fireSwatch))
        cell.startOnFire = true;

    // The order of the table is the precedence: a cell on a shore whose samples hold both Grass
    // and WaterShallow becomes WaterShallow.
    const auto rule = std::ranges::find_if(typingTable, holds, &TypingRule::type);
    if (rule == std::end(typingTable))
        return;
    cell.type = rule->type;
    cell.state = traitsOf(cell.type).isBurnable() ? CellState::Alive : CellState::None;
    // A Tree painted on layer 3 stands at 3 + 4 = 7, while a Building gets its own layer whatever
    // painting it came from.
    cell.layer =
        static_cast<std::int16_t>(cell.type == Building ? TerrainCell::buildingsLayer : paintedLayer + rule->height);
}

Result<TerrainGrid> generateMapData(const LevelSource& source, const MapColors& mapColors) {
    TerrainGrid terrain(source.columns(), source.rows());
    for (int number = 0; number < source.layerCount(); ++number) {
        const auto painting = source.paint("layer" + std::to_string(number));
        if (!painting)
            return painting.failure();
        // A number without a painting is no error, and the layers after it keep their own numbers.
        if (!*painting)
            continue;
        for (TerrainCell& cell : terrain.cells()) {
            // Samples that are all 0 mean that nothing is painted here, so the cell keeps what the
            // layers below gave it.
            if (const Samples samples = sample(**painting, cell); samples != Samples{})
                typeCell(cell, samples, mapColors, number);
        }
    }
    return terrain;
}

/// The higher a layer, the longer and darker its shadow.
Filters reliefOf(int layer) {
    if (layer == 0)
        return {};
    const double height = layer;
    // The sheet of the buildings has index 50, which would throw a shadow 50 pixels long, so it
    // gets a fixed one of 5. Layer 7, for comparison, gets blur and distance 7 and alpha 0.57.
    const auto shadow =
        layer == numLayers
            ? DropShadowFilter{.blurX = 3, .blurY = 3, .distance = 5, .alpha = 0.5}
            : DropShadowFilter{.blurX = height, .blurY = height, .distance = height, .alpha = 0.5 + 0.01 * height};
    // Sunlight and dark earth, both half clear: opaque white and black would make every edge a cut-out.
    const BevelFilter bevel{.blurX = 2,
                            .blurY = 2,
                            .distance = 2,
                            .angle = 45,
                            .strength = 1,
                            .highlightColor = 0xFFF8B8,
                            .highlightAlpha = 0.4,
                            .shadowColor = 0x14240C,
                            .shadowAlpha = 0.3};
    return {shadow, bevel, GlowFilter{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 1, .alpha = 1}};
}

std::shared_ptr<Bitmap> drawPicture(const TerrainGrid& terrain) {
    const auto makeSheet = [&] { return std::make_shared<Bitmap>(terrain.columns() * side, terrain.rows() * side); };
    BlitCache looks(side);
    // The buildings come last. A layer without cells stays null, and so costs nothing.
    std::array<std::shared_ptr<Bitmap>, numLayers + 1> layers;
    for (const TerrainCell& cell : terrain.cells()) {
        const Bitmap* look = looks.lookOf(cell);
        // Slot 50 is kept for the buildings, so an ordinary cell that reaches this height is not
        // drawn.
        if (!look || cell.layer >= numLayers)
            continue;
        auto& layer = layers[cell.layer == TerrainCell::buildingsLayer ? numLayers : cell.layer];
        if (!layer)
            layer = makeSheet();
        layer->copyPixels(*look, look->rect(), cell.i * side, cell.j * side);
    }

    // The filters work on a whole sheet, so adjoining cells of one layer share a single outline.
    // Sheets are added from the lowest up, which lets each shadow fall on the layers beneath.
    const auto mcTerrain = std::make_shared<Container>();
    for (int number = 0; number <= numLayers; ++number) {
        if (layers[number])
            mcTerrain->addNew<Image>(layers[number], false)->setFilters(reliefOf(number));
    }
    const auto picture = makeSheet();
    picture->draw(*mcTerrain);
    return picture;
}

} // namespace

Result<MapData> generateMap(const LevelSource& source) {
    const auto mapColors = readLegend();
    if (!mapColors)
        return mapColors.failure();
    auto terrain = generateMapData(source, *mapColors);
    if (!terrain)
        return terrain.failure();
    // A level painted in nothing but the fire colour fails here too, as fire sets no type.
    if (std::ranges::all_of(terrain->cells(), [](const TerrainCell& cell) { return cell.type == None; }))
        return Failure{"nothing in it is painted in a colour of the legend"};

    // The picture has to be drawn before the grid is moved into the result.
    auto picture = drawPicture(*terrain);
    return MapData{std::move(*terrain), std::move(picture)};
}

} // namespace kestrin
