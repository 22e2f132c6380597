/*
 * Builds a map room for tests from levels drawn as rows of characters. Each level becomes a map
 * file in the test content and a record in the stage markup, from which the room is built; the
 * restart event then starts the level, and the loads are finished before a test goes on.
 */
#include "support/game/MapRoomTest.hpp"

#include "game/GameClasses.hpp"
#include "game/map/MapFile.hpp"
#include "runtime/display/Bitmap.hpp"

namespace kestrin {

namespace {

// 'F' is a tree like 'T' and '*' is grass like '.'; what sets them apart is the fire that
// mapFileOf() adds. An unknown character throws.
TerrainType typeOf(char character) {
    using enum TerrainType;
    static const std::map<char, TerrainType> types{
        {'T', Tree},   {'F', Tree}, {'b', Bush}, {'.', Grass},        {'*', Grass},     {'l', Lawn}, {'m', Marsh},
        {'g', Gravel}, {'=', Road}, {'s', Sand}, {'~', WaterShallow}, {'W', WaterDeep}, {' ', None}, {'H', Building}};
    return types.at(character);
}

} // namespace

MapRoomTest::MapRoomTest() {
    registerGameClasses();
    useLibraries("ui_core Kestrin");
}

MapRoom& MapRoomTest::buildLevels(const std::vector<TestLevel>& levels, const std::string& siblings) {
    std::string records;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const TestLevel& level = levels[index];
        // The index goes into both the file name and the level's ID, and the two have to agree.
        const std::string id = std::to_string(index);
        content.write("content/map-0_" + id + ".map", mapFileOf(level));
        records += "<MapDetails-level" + id + " PARAM-_levelID='" + id + "' PARAM-_unitList='" + level.units + "' " +
                   level.attributes + "/>";
    }
    build("<NUBO-stage><MapRoom-map EVENT-_levelCompletedEvent='test:COMPLETED' EVENT-_progressEvent='progress:UPDATE'>"
          "<NUBO-worlds><NUBO-world0>" +
          records + "</NUBO-world0></NUBO-worlds></MapRoom-map>" + siblings + "</NUBO-stage>");
    return room();
}

MapRoom& MapRoomTest::startLevel(const TestLevel& level, const std::string& siblings) {
    buildLevels({level}, siblings);
    restartLevel();
    return room();
}

void MapRoomTest::restartLevel() {
    send("map:RESTART");
    finishLoads();
}

std::string MapRoomTest::mapFileOf(const TestLevel& level) {
    const int zoom = level.cellsPerCharacter;
    TerrainGrid terrain(zoom * static_cast<int>(level.rows.at(0).size()), zoom * static_cast<int>(level.rows.size()));
    for (TerrainCell& cell : terrain.cells()) {
        // One character covers zoom by zoom cells: at zoom 2, columns 2 and 3 both read character
        // 1. A row shorter than the first one throws.
        const char character = level.rows.at(cell.j / zoom).at(cell.i / zoom);
        cell.type = typeOf(character);
        cell.state = traitsOf(cell.type).isBurnable() ? CellState::Alive : CellState::None;
        cell.startOnFire = character == '*' || character == 'F';
        cell.layer = 0;
    }
    constexpr int side = TerrainGrid::plainCellSide;
    return encodeMap(terrain, Bitmap(terrain.columns() * side, terrain.rows() * side, false, 0xFF4F823D));
}

TerrainCell& MapRoomTest::cell(int column, int row) const {
    // A cell off the map throws, so a test gets a message and not a null pointer.
    if (TerrainCell* found = room().terrain.at(column, row))
        return *found;
    throw std::out_of_range("the map has no such cell");
}

} // namespace kestrin
