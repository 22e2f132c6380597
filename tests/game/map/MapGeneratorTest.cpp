/*
 * Turns small SVG paintings into maps, first by calling the generator directly and then through a
 * map room in debug mode that also saves the result. The painting is made so that each of its
 * eight columns shows another rule for choosing a cell's type, layer or fire. Named layer groups
 * carry the colours, and a cell takes its type from the samples found in its 5 by 5 pixels.
 */
#include "game/map/MapGenerator.hpp"

#include "game/map/LevelSource.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "support/game/MapRoomTest.hpp"

namespace kestrin {
namespace {

using MapGeneratorTest = MapRoomTest;

/// Eight columns of four cells.
const std::string painting = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <defs><rect id="column" width="5" height="20"/></defs>
  <g id="layer0">
    <rect width="30" height="20" fill="#1f5c3a"/>
    <rect x="6" y="1" width="1" height="1" fill="#b03a48"/>
  </g>
  <g id="layer1"/>
  <g id="layer2" style="display:none"><rect x="20" width="10" height="20" fill="#50545c"/></g>
  <g id="layer3">
    <use href="#column" x="10" fill="#c2c65a"/>
    <use href="#column" x="12" fill="#ff4a1c"/>
    <use href="#column" x="35" fill="#1f5c3b"/>
  </g>
</svg>)";

TEST_F(MapGeneratorTest, TypesEachCellByItsSamplesAndDrawsItOnce) {
    const auto map = generateMap(*LevelSource::parse(painting));
    ASSERT_TRUE(map) << map.reason();

    std::vector<std::string> cells;
    for (int column = 0; column < map->terrain.columns(); ++column) {
        // Only the top row is read, as the small building lies there and the other shapes fill
        // their columns from top to bottom.
        const TerrainCell& cell = *map->terrain.at(column, 0);
        cells.push_back(std::string(toText(cell.type)) + ' ' + cell.layerName() + (cell.startOnFire ? " fire" : ""));
    }
    // A single pixel at 6, 1 makes column 1 a building. The shape from x = 12 to 17 touches
    // columns 2 and 3 and sets both on fire without changing their types. The hidden layer2 still
    // gives its roads. Column 6 is unpainted, and column 7 is one step of blue off the tree
    // colour, so neither has a type.
    EXPECT_EQ(cells, (std::vector<std::string>{"Tree layer4", "Building layerBuildings", "Grass layer5 fire",
                                               "Tree layer4 fire", "Road layer3", "Road layer3", " ", " "}));

    // The road lies lower than the wood that it replaced, and still no green covers it.
    const Argb road = map->picture->pixel(27, 7);
    // The road's fill has more blue than green, 0x5c over 0x54, and the wood's the reverse, 0x3a
    // under 0x5c, so this comparison tells which of them was drawn.
    EXPECT_GT(road & 0xFF, road >> 8 & 0xFF);
}

TEST_F(MapGeneratorTest, RefusesASourceThatGivesNoMap) {
    for (const char* svg : {"<svg", "<svg><g id='layer0'/></svg>", "<svg width='9' height='9'/>",
                            "<svg width='1e9' height='9'><g id='layer0'/></svg>"})
        EXPECT_FALSE(LevelSource::parse(svg)) << svg;
    // This source parses, as it has a size and a layer, so the refusal has to come from the
    // generator.
    EXPECT_FALSE(generateMap(*LevelSource::parse("<svg width='9' height='9'><g id='layer0'/></svg>")));
}

TEST_F(MapGeneratorTest, InDebugModeTheMapRoomGeneratesAndSavesAtScaleOne) {
    content.write("levels/0_0.svg", painting);
    host().savesFolder = saves.path();
    // Both flags are set before the levels are built, so that the room takes the painting instead
    // of the level's own rows.
    ostrel::isDebugMode = ostrel::isGenerateMapData = true;
    setMapScale(2);
    buildLevels({{.rows = {"TT"}}});
    // Eleven trees come from the painting: four each in columns 0 and 3, and three in column 1
    // beneath its building. The rows given above would have only two.
    EXPECT_EQ(field("maxscore"), 11 * 3 + 100);

    send("map:SAVE_MAP map:SAVE_IMAGE");
    finishLoads();
    // The map is saved at 40 by 20, the painting's own size, although the room is shown at scale
    // 2.
    EXPECT_EQ(decodeMap(saves.read("map.map"))->picture->rect(), (PixelRect{0, 0, 40, 20}));
    EXPECT_EQ((*decodeImage(saves.read("map.jpg")))->width(), 800);

    restartLevel();
    send("map:SAVE_MAP");
    finishLoads();
    EXPECT_EQ(decodeMap(saves.read("map.map"))->picture->pixel(9, 4), 0xFF4F823D);
}

} // namespace
} // namespace kestrin
