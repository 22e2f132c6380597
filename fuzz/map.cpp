// The input is a map file's CBOR, since no mutation survives a zlib stream's checksum; a whole map file is played as
// it is. Every input is played, a damaged one too, which must end at the notice that the level cannot be played.
//
// A cell takes 100 bytes of picture, so an input with its own picture holds only a few dozen cells. A map without one
// is given a picture of its size here; a picture that the input brings is kept, however short it is.
//
// What became of each input goes to standard output, so that a corpus run by hand shows what was played.

#include "framework/FaultNotice.hpp"
#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/io/Compression.hpp"
#include "support/Harness.hpp"
#include "support/MapDocument.hpp"
#include "support/Sandbox.hpp"

#include <algorithm>
#include <bit>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kestrin {

namespace {

using nlohmann::json;

constexpr const char* layout = R"(
    <NUBO-stage><MapRoom-map><NUBO-worlds><NUBO-world0>
      <MapDetails-level PARAM-_unitList="Hoser:2:2 Chopper:12:7 Helicopter:7:7 Civilian:7:2 FireHydrant:12:2"/>
    </NUBO-world0></NUBO-worlds></MapRoom-map></NUBO-stage>)";

struct GridSize {
    int columns = 0;
    int rows = 0;
};

/// The size of the terrain, in a map of even columns that brings no picture.
std::optional<GridSize> sizeOfMapWithoutPicture(std::string_view cbor) {
    const auto map = readMapDocument(cbor);
    if (!map || !isGrid(*map) || (map->contains("baImg") && (*map)["baImg"].is_binary()))
        return std::nullopt;
    const json& terrain = (*map)["terrain"];
    if (terrain.size() > std::size_t(TerrainGrid::maxSide) || terrain[0].size() > std::size_t(TerrainGrid::maxSide))
        return std::nullopt;
    return GridSize{int(terrain.size()), int(terrain[0].size())};
}

/// The head of a CBOR item of that major type, with its length or count.
std::string head(int major, std::uint64_t length) {
    std::string bytes(1, char(major << 5));
    if (length < 24) {
        bytes[0] = char(bytes[0] | length);
        return bytes;
    }
    const int size = length <= 0xFF ? 1 : length <= 0xFFFF ? 2 : length <= 0xFFFF'FFFF ? 4 : 8;
    bytes[0] = char(bytes[0] | (24 + std::countr_zero(unsigned(size))));
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes += char(length >> shift);
    return bytes;
}

/// Alpha, red, green and blue for each pixel, with alpha anywhere from clear to opaque.
std::string pictureOf(GridSize grid) {
    const int pixels = grid.columns * grid.rows * TerrainGrid::plainCellSide * TerrainGrid::plainCellSide;
    std::string bytes;
    bytes.reserve(4 * std::size_t(pixels));
    for (std::uint32_t pixel = 0; pixel < std::uint32_t(pixels); ++pixel) {
        const std::uint32_t colour = pixel * 0x9E37'79B9u;
        bytes += {char(pixel % 3 * 0x7F), char(colour >> 24), char(colour >> 16), char(colour >> 8)};
    }
    return bytes;
}

/// The map's CBOR with a picture as its first member. The input's own record ends where it did, so only its head
/// changes, to count one member more.
std::string withPicture(std::string_view cbor, GridSize grid) {
    const std::string picture = pictureOf(grid);
    const std::string member = head(3, 5) + "baImg" + head(2, picture.size()) + picture;
    const int info = std::uint8_t(cbor[0]) & 0x1F;
    if (info == 31)
        return std::string(cbor.substr(0, 1)) + member + std::string(cbor.substr(1));
    const std::size_t size = info < 24 ? 0 : std::size_t{1} << (info - 24);
    std::uint64_t count = info < 24 ? info : 0;
    for (std::size_t byte = 1; byte <= size; ++byte)
        count = count << 8 | std::uint8_t(cbor[byte]);
    return head(5, count + 1) + member + std::string(cbor.substr(1 + size));
}

/// A zlib stream begins with a method of 8 and a header that is a multiple of 31. Its first byte is then one that no
/// CBOR record can begin with, so a map's CBOR is never taken for a whole file.
bool isZlibStream(std::string_view bytes) {
    if (bytes.size() < 2)
        return false;
    const int method = std::uint8_t(bytes[0]);
    return (method & 0x0F) == 8 && method >> 4 <= 7 && (method << 8 | std::uint8_t(bytes[1])) % 31 == 0;
}

std::string fileOf(std::string_view input) {
    if (isZlibStream(input))
        return std::string(input);
    const auto grid = sizeOfMapWithoutPicture(input);
    return deflateBytes(grid ? withPicture(input, *grid) : std::string(input));
}

/// A damaged map's texts may hold line breaks, and what became of an input takes one line.
std::string oneLine(std::string text) {
    std::ranges::replace_if(
        text, [](char byte) { return byte == '\n' || byte == '\r'; }, ' ');
    return text;
}

/// Plays the file for a moment in the one map room, as the game would, and says what came of it.
std::string play(const std::string& file) {
    // One map room plays them all, as in the game; loading its art anew would take far longer than a map does.
    static Sandbox sandbox;
    static NUBO* const root = sandbox.build(layout, "ui_core Kestrin");
    static const MapRoom& room = *findDownwards<MapRoom>(sandbox.stage(), anyObject);
    Sandbox::write("content/map-0_0.map", file);
    root->dispatchNuboEvent("map:RESTART");
    sandbox.runFrames();

    if (auto* notice = findDownwards<FaultNotice>(sandbox.stage(), anyObject)) {
        if (notice->heading() != MapRoom::unplayableHeading || notice->lines().empty())
            throw std::logic_error("the notice says \"" + notice->heading() + "\"");
        const std::string line = oneLine(notice->lines().back());
        sandbox.screenshot();
        // As a player leaves it. Left there, it would gather the lines of the inputs that follow.
        sandbox.click(
            *findDownwards(*notice, [](const DisplayObject& object) { return object.name == "backToLevels"; }));
        if (findDownwards<FaultNotice>(sandbox.stage(), anyObject))
            throw std::logic_error("the notice stays after Back");
        return "not played: " + line;
    }
    if (!ostrel::isMapScreen)
        throw std::logic_error("the level neither started nor said why");

    sandbox.press({100, 60});
    sandbox.move({103, 61});
    sandbox.release({103, 61});
    sandbox.wait(0.5);
    sandbox.screenshot();
    return "played " + std::to_string(room.terrain.columns()) + " x " + std::to_string(room.terrain.rows());
}

} // namespace

void fuzz(std::string_view input) {
    std::cout << play(fileOf(input)) << std::endl;
}

} // namespace kestrin
