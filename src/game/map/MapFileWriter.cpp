/*
 * Serialises a terrain grid and its picture into one deflated CBOR document. Each container's
 * header goes out first with its entry count, so the count has to be known before the content and
 * has to match it exactly. The picture's bytes come before the cells, and the cells follow as one
 * array per column.
 */
#include "game/map/MapFile.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Compression.hpp"
#include "runtime/render/Pixels.hpp"

#include <bit>

namespace kestrin {

namespace {

/// Writes CBOR as it goes: a large map would take a quarter of a gigabyte as a document.
class CborWriter {
public:
    void beginMap(std::size_t entries) { head(Kind::Map, entries); }
    void beginArray(std::size_t entries) { head(Kind::Array, entries); }
    void null() { output += '\xF6'; }
    void flag(bool isSet) { output += isSet ? '\xF5' : '\xF4'; }

    void bytes(std::string_view content) {
        head(Kind::Bytes, content.size());
        output += content;
    }

    CborWriter& text(std::string_view content) {
        head(Kind::Text, content.size());
        output += content;
        return *this;
    }

    // Whole numbers from zero up take the short integer form, and the rest, negative ones
    // included, go out as an eight-byte double. So 2.0 becomes the single byte 02, while 0.5
    // becomes FB and eight bytes.
    void number(double value) {
        if (value >= 0 && value == toInt(value)) {
            head(Kind::Unsigned, toInt(value));
        } else {
            output += '\xFB';
            bigEndian(std::bit_cast<std::uint64_t>(value), 8);
        }
    }

    std::string output;

private:
    enum class Kind { Unsigned = 0, Bytes = 2, Text = 3, Array = 4, Map = 5 };

    // The top three bits hold the kind, the low five the count itself or, from 24 on, the width of
    // the count that follows. Five bytes of text give 0x65; 300 raw bytes give 0x59, then 01 2C. A
    // count must fit in 32 bits.
    void head(Kind kind, std::size_t count) {
        const int first = static_cast<int>(kind) << 5;
        if (count < 24) {
            output += static_cast<char>(first + count);
            return;
        }
        const int sizeClass = count <= 0xFF ? 0 : count <= 0xFFFF ? 1 : 2;
        output += static_cast<char>(first + 24 + sizeClass);
        bigEndian(count, 1 << sizeClass);
    }

    void bigEndian(std::uint64_t bits, int size) {
        while (size-- > 0)
            output += static_cast<char>(bits >> 8 * size);
    }
};

std::string argbBytesOf(const Bitmap& picture) {
    std::string bytes(4 * picture.pixels().size(), '\0');
    char* next = bytes.data();
    for (const std::uint32_t pixel : picture.pixels()) {
        const Argb color = unpremultiply(pixel);
        for (int shift = 24; shift >= 0; shift -= 8)
            *next++ = static_cast<char>(color >> shift);
    }
    return bytes;
}

void writeCell(CborWriter& out, const TerrainCell& cell) {
    const bool hasLayer = cell.layer != TerrainCell::noLayer;
    // The count must equal the keys written below; a key added or dropped there changes both
    // numbers.
    out.beginMap(hasLayer ? 14 : 13);
    out.text("type").text(toText(cell.type));
    out.text("typeOverride").text(toText(cell.typeOverride));
    out.text("state").text(toText(cell.state));
    out.text("startOnFire").flag(cell.startOnFire);
    out.text("isPath").flag(false);
    out.text("wetMultiplier").number(cell.wetMultiplier);
    out.text("sharedWaterCounter").number(cell.sharedWaterCounter);
    out.text("unitOnThisSpot").null();
    out.text("wetObject").beginMap(0);
    if (hasLayer)
        out.text("layerName").text(cell.layerName());
    out.text("x").number(cell.i * TerrainGrid::plainCellSide);
    out.text("i").number(cell.i);
    out.text("y").number(cell.j * TerrainGrid::plainCellSide);
    out.text("j").number(cell.j);
}

} // namespace

std::string encodeMap(const TerrainGrid& terrain, const Bitmap& picture) {
    CborWriter out;
    out.beginMap(2);
    out.text("baImg").bytes(argbBytesOf(picture));
    out.text("terrain").beginArray(terrain.columns());
    for (const TerrainCell& cell : terrain.cells()) {
        // Relies on the grid listing its cells column by column with j rising from 0, so that each
        // j of 0 opens the next column.
        if (cell.j == 0)
            out.beginArray(terrain.rows());
        writeCell(out, cell);
    }
    return deflateBytes(out.output);
}

} // namespace kestrin
