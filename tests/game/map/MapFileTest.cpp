/*
 * Checks that a map survives being written and read, and that a damaged one is refused with a
 * reason that names the place. A map file is a deflated CBOR record with the picture's bytes under
 * baImg and the cells under terrain, as a list of columns that each list their cells from the top.
 * The helpers build such files from JSON, so a test can leave out or spoil a single value, which
 * encodeMap would not do.
 */
#include "game/map/MapFile.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Compression.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace kestrin {
namespace {

using nlohmann::json;

// A cell covers 5 by 5 pixels of 4 bytes, hence 100 bytes each. Passing fewer cells than the
// terrain has makes a picture that is too short.
json pictureFor(int cells) {
    return json::binary(std::vector<std::uint8_t>(100 * cells, 0xFF));
}

// Takes the record as it is, with nothing checked or added, so that incomplete ones can be made
// too.
std::string fileOf(const json& record) {
    std::string cbor;
    json::to_cbor(record, cbor);
    return deflateBytes(cbor);
}

std::string fileOf(const char* terrain, int cells) {
    return fileOf({{"baImg", pictureFor(cells)}, {"terrain", json::parse(terrain)}});
}

/// For values that JSON's text cannot hold.
std::string oneCell(const json& cell) {
    // Wraps the cell in one column of one row. It takes a JSON value and not text, because NaN,
    // infinities, raw bytes and broken UTF-8 have no JSON spelling.
    return fileOf({{"baImg", pictureFor(1)}, {"terrain", json::array({json::array({cell})})}});
}

TEST(MapFileTest, WritesPlainCborAndReadsItBack) {
    TerrainGrid terrain(60, 2);
    *terrain.at(59, 1) = {.wetMultiplier = -0.5,
                          .i = 59,
                          .j = 1,
                          .layer = 12,
                          .type = TerrainType::Tree,
                          .state = CellState::Alive,
                          .startOnFire = true};
    // The size has to match the grid: 60 columns of 5 pixels by 2 rows of 5.
    Bitmap picture(300, 10);
    picture.setPixel(1, 0, 0x80FF0000);
    const std::string file = encodeMap(terrain, picture);

    Inflater inflater(file, 1 << 20);
    const json record = json::from_cbor(std::istream(&inflater));
    // Pixel 1 fills bytes 4 to 7, with alpha first. Red stays at 0xFF beside an alpha of 0x80, so
    // colours are stored without being multiplied by alpha.
    EXPECT_THAT(std::span(record["baImg"].get_binary()).subspan(4, 4), testing::ElementsAre(0x80, 0xFF, 0, 0));
    // Column 59 and row 1 give x = 59 * 5 = 295 and y = 5. The comparison is of the whole cell, so
    // an added or missing key fails it.
    EXPECT_EQ(record["terrain"][59][1], json::parse(R"({"type": "Tree", "typeOverride": "", "state": "Alive",
        "startOnFire": true, "isPath": false, "wetMultiplier": -0.5, "sharedWaterCounter": 0, "unitOnThisSpot": null,
        "wetObject": {}, "layerName": "layer12", "x": 295, "y": 5, "i": 59, "j": 1})"));
    EXPECT_FALSE(record["terrain"][0][0].contains("layerName"));

    const auto map = decodeMap(file);
    ASSERT_TRUE(map) << map.reason();
    // Writing the decoded map must give the same bytes, which shows that reading loses nothing
    // that is stored.
    EXPECT_EQ(encodeMap(map->terrain, *map->picture), file);
}

TEST(MapFileTest, SkipsWhatItDoesNotKnow) {
    // The wetObject holds keys named type and terrain of its own, which must not be taken for
    // those of the cell or the map. The three cells also cover layer names: one without a number
    // gives 0, while layerBuildings and a missing name both give 99.
    const auto map = decodeMap(fileOf(R"([[{"type": "Bush", "wetObject": {"type": "x", "terrain": [1]}, "more": [[]],
        "wetMultiplier": 1.0, "layerName": "layer"}, {"layerName": "layerBuildings"}, {}]])",
                                      3));
    ASSERT_TRUE(map) << map.reason();
    EXPECT_EQ(map->terrain.at(0, 0)->type, TerrainType::Bush);
    EXPECT_EQ(map->terrain.at(0, 0)->layerID(), 0);
    EXPECT_EQ(map->terrain.at(0, 1)->layerID(), 99);
    EXPECT_EQ(map->terrain.at(0, 2)->layerID(), 99);
}

TEST(MapFileTest, SaysWhatIsWrongAndWhere) {
    // Pairs a file with a part of its reason; the empty part for the first one matches any reason.
    // The list of 100,000 nested levels must be turned down before it exhausts the stack. The two
    // long types show that a quoted value is cut after 40 characters, not bytes, so the two-byte é
    // is kept whole, and that broken UTF-8 is replaced.
    const std::pair<std::string, std::string> cases[] = {
        {"no zlib stream", ""},
        {deflateBytes("\xA1"), "end of input"},
        {deflateBytes(std::string(100'000, '\x81')), "nested too deeply"},
        {fileOf({{"baImg", pictureFor(1)}}), "no terrain"},
        {fileOf("[[]]", 1), "no terrain"},
        {fileOf("[[{}, {}], [{}]]", 4), "differ in length"},
        {fileOf("[[{}, {}]]", 1), "too short"},
        {fileOf("[[7]]", 1), "columns of cells"},
        {fileOf("[{}]", 1), "columns of cells"},
        {fileOf(R"([[{}, {"type": "Lava"}]])", 2), "the cell in column 0, row 1 has the unknown type \"Lava\""},
        {oneCell({{"type", std::string(39, 'a') + "\u00e9\u00e9"}}), "type \"" + std::string(39, 'a') + "\u00e9\""},
        {oneCell({{"type", "Gras\xff"}}), "type \"Gras\ufffd\""},
        {fileOf(R"([[{}], [{"startOnFire": "yes"}]])", 2),
         "the cell in column 1, row 0 has \"yes\" for startOnFire, which takes true or false"},
        {fileOf(R"([[{"startOnFire": 1}]])", 1), "has 1 for startOnFire, which takes true or false"},
        {fileOf(R"([[{"startOnFire": null}]])", 1), "has null for startOnFire"},
        {oneCell({{"wetMultiplier", std::nan("")}}), "has NaN for wetMultiplier, which takes a finite number"},
        {fileOf(R"([[{"wetMultiplier": "0.5"}]])", 1), "has \"0.5\" for wetMultiplier"},
        {oneCell({{"sharedWaterCounter", -HUGE_VAL}}), "has -Infinity for sharedWaterCounter"},
        {oneCell({{"wetMultiplier", json::binary({1})}}), "has bytes for wetMultiplier"},
        {fileOf(R"([[{"type": 3}]])", 1), "has 3 for type, which takes a text"},
        {fileOf(R"([[{"state": true}]])", 1), "has true for state"},
        {fileOf(R"([[{"typeOverride": {}}]])", 1), "has a record for typeOverride"},
        {fileOf(R"([[{"layerName": [1]}]])", 1), "has a list for layerName"},
    };
    for (const auto& [file, reason] : cases) {
        const auto map = decodeMap(file);
        // Stops at a file that was wrongly accepted, since there would be no reason to read.
        ASSERT_FALSE(map) << reason;
        EXPECT_THAT(map.reason(), testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace kestrin
