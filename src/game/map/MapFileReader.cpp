/*
 * Inflates a map file and builds the grid and its picture directly from the parser's events. The
 * handlers run in the order of the file: depth_ and isInTerrain_ tell where the parser is, key_
 * and member_ tell which value comes next, and values go into the last cell added. A handler that
 * returns false ends the parsing, with the reason in fault_. What depends on the whole file, such
 * as the picture's length, is checked after that. The cells are moved out at the end, so a reader
 * serves for one file.
 */
#include "game/map/MapFile.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Compression.hpp"
#include "runtime/render/Pixels.hpp"

#include <nlohmann/json.hpp>

namespace kestrin {

namespace {

/// Room for the largest grid there may be.
constexpr std::size_t maxInflatedBytes = std::size_t{128} << 20;

/// Fills the cells straight from the parser's events, which is thirty times as fast as going through a document.
/// Members that it does not read are skipped, whatever they hold.
class MapReader final : public nlohmann::json::json_sax_t {
public:
    Result<MapData> read(std::istream& cbor) {
        if (!nlohmann::json::sax_parse(cbor, this, nlohmann::json::input_format_t::cbor))
            return Failure{fault_};
        if (cells_.empty())
            return Failure{"it has no terrain"};

        // The cells lie column after column, each rows_ long, which the handlers have made sure
        // of.
        TerrainGrid terrain(std::move(cells_), rows_);
        const int width = terrain.columns() * TerrainGrid::plainCellSide;
        const int height = terrain.rows() * TerrainGrid::plainCellSide;
        // The picture may precede the terrain in the file, so its length can be judged only now.
        // It takes four bytes a pixel: 640 by 480 needs 1228800. Starting with a size_t keeps the
        // product from being computed as int, and surplus bytes are ignored.
        if (argb_.size() < std::size_t{4} * width * height)
            return Failure{"its picture is missing or too short"};
        return MapData{std::move(terrain), makePicture(width, height)};
    }

    bool start_object(std::size_t) override {
        if (isReadMember())
            return wrongKind("a record");
        // A record directly inside a column is a cell. It is added before its members arrive, as
        // their handlers write to cells_.back().
        if (isInTerrain_ && depth_ == inColumn) {
            cells_.emplace_back();
            return ++rowsOfColumn_ <= TerrainGrid::maxSide ? descend() : fail("it has too many rows");
        }
        return other() && descend();
    }

    bool start_array(std::size_t) override {
        if (isReadMember())
            return wrongKind("a list");
        if (depth_ == inRecord && key_ == "terrain") {
            isInTerrain_ = true;
            return descend();
        }
        if (isInTerrain_ && depth_ == inTerrain) {
            // The count starts again with each column, so that end_array can compare the columns.
            rowsOfColumn_ = 0;
            return ++columns_ <= TerrainGrid::maxSide ? descend() : fail("it has too many columns");
        }
        return other() && descend();
    }

    bool end_object() override {
        --depth_;
        return true;
    }

    bool end_array() override {
        --depth_;
        // The depth is already that of the enclosing level: inRecord means that a list of the
        // outermost record has ended, inTerrain that a column has.
        if (depth_ == inRecord)
            isInTerrain_ = false;
        if (!isInTerrain_ || depth_ != inTerrain)
            return true;
        // The first column sets the length for the rest: after columns of 3 and 3 cells, one of 2
        // is refused. Columns that are all empty pass here, and `read` then finds no terrain.
        if (columns_ == 1)
            rows_ = rowsOfColumn_;
        return rowsOfColumn_ == rows_ || fail("its columns differ in length");
    }

    bool key(string_t& name) override {
        // Swapping avoids copying a text for each member of each cell.
        key_.swap(name);
        member_ = memberOf(key_);
        return true;
    }

    bool binary(binary_t& bytes) override {
        if (isReadMember())
            return wrongKind("bytes");
        // Only the outermost record's baImg is the picture; bytes elsewhere are skipped or refused
        // by `other`. The buffer is taken over rather than copied, as it is by far the largest
        // value.
        if (depth_ == inRecord && key_ == "baImg")
            argb_ = std::move(bytes);
        return other();
    }

    bool string(string_t& text) override {
        if (!isReadMember())
            return other();
        TerrainCell& cell = cells_.back();
        switch (member_) {
        case Member::Type:
            return assign(cell.type, parseTerrainType(text), text);
        case Member::State:
            return assign(cell.state, parseCellState(text), text);
        case Member::TypeOverride:
            return assign(cell.typeOverride, parseLook(text), text);
        case Member::LayerName:
            cell.setLayerName(text);
            return true;
        default:
            return wrongKind(quoted(text));
        }
    }

    bool boolean(bool isSet) override {
        if (!isReadMember())
            return other();
        if (member_ != Member::StartOnFire)
            return wrongKind(isSet ? "true" : "false");
        cells_.back().startOnFire = isSet;
        return true;
    }

    // All three kinds of number go through one check as double, so a whole 1 and a 1.0 are treated
    // alike.
    bool number_integer(number_integer_t value) override { return number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return number(value); }
    bool null() override { return isReadMember() ? wrongKind("null") : other(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        return fail(error.what());
    }

private:
    // The depth counts the open records and lists. In {"terrain": [[{"type": ...}]]} the outer
    // record is at 1, the terrain list at 2, a column at 3 and a cell at 4.
    static constexpr int inRecord = 1;
    static constexpr int inTerrain = 2;
    static constexpr int inColumn = 3;
    static constexpr int inCell = 4;
    /// The parser recurses.
    static constexpr int maxDepth = 16;

    /// The members of a cell that the game reads; it skips the others, whatever they hold.
    enum class Member { Other, Type, State, TypeOverride, LayerName, StartOnFire, WetMultiplier, SharedWaterCounter };

    /// Every member of every cell comes here, so the length decides before any text is compared.
    static Member memberOf(std::string_view name) {
        const auto is = [name](std::string_view known, Member member) {
            return name == known ? member : Member::Other;
        };
        // Each length belongs to one known name, so a single comparison is enough; another name of
        // four letters still ends as Other.
        switch (name.size()) {
        case 4:
            return is("type", Member::Type);
        case 5:
            return is("state", Member::State);
        case 9:
            return is("layerName", Member::LayerName);
        case 11:
            return is("startOnFire", Member::StartOnFire);
        case 12:
            return is("typeOverride", Member::TypeOverride);
        case 13:
            return is("wetMultiplier", Member::WetMultiplier);
        case 18:
            return is("sharedWaterCounter", Member::SharedWaterCounter);
        default:
            return Member::Other;
        }
    }

    // The depth must match exactly: a "type" inside a nested record of a cell lies deeper, and is
    // skipped instead of overwriting the cell's own.
    bool isReadMember() const { return isInTerrain_ && depth_ == inCell && member_ != Member::Other; }

    /// Read as if the member were missing, a start fire of "yes" would never burn and a cell as wet as NaN could never
    /// catch fire: such a level never ends. So the map counts as damaged, as it does for an unknown type.
    bool wrongKind(const std::string& shown) {
        return fail(cellName() + " has " + shown + " for " + key_ + ", which takes " + std::string(wantedKind()));
    }

    std::string_view wantedKind() const {
        switch (member_) {
        case Member::StartOnFire:
            return "true or false";
        case Member::WetMultiplier:
        case Member::SharedWaterCounter:
            return "a finite number";
        default:
            return "a text";
        }
    }

    std::string cellName() const {
        // Both counters already include the current column and cell, so the indices from 0 are one
        // less.
        return "the cell in column " + std::to_string(columns_ - 1) + ", row " + std::to_string(rowsOfColumn_ - 1);
    }

    /// The notice paints the text: whole characters only, and nothing that is not UTF-8.
    static std::string quoted(const std::string& text) { return '"' + firstCharacters(toValidUtf8(text), 40) + '"'; }
    bool descend() { return ++depth_ <= maxDepth || fail("it is nested too deeply"); }

    /// Accepts any value, except where a column or a cell belongs.
    bool other() { return !isInTerrain_ || depth_ >= inCell || fail("its terrain is not a list of columns of cells"); }

    bool number(double value) {
        constexpr double maxSources = 1e6;
        if (!isReadMember())
            return other();
        const bool isNumber = member_ == Member::WetMultiplier || member_ == Member::SharedWaterCounter;
        // A number for a text or for startOnFire is refused, so a 1 does not pass for true.
        if (!isNumber || !std::isfinite(value))
            return wrongKind(formatNumber(value));
        if (member_ == Member::WetMultiplier)
            cells_.back().wetMultiplier = value;
        else
            cells_.back().sharedWaterCounter = toInt(std::clamp(value, 0.0, maxSources));
        return true;
    }

    template <class Enum>
    bool assign(Enum& member, std::optional<Enum> value, const std::string& text) {
        if (!value)
            return fail(cellName() + " has the unknown " + key_ + " " + quoted(text));
        member = *value;
        return true;
    }

    bool fail(std::string reason) {
        fault_ = std::move(reason);
        return false;
    }

    std::shared_ptr<Bitmap> makePicture(int width, int height) const {
        auto picture = std::make_shared<Bitmap>(width, height);
        const std::uint8_t* next = argb_.data();
        // The loop does not check the length itself; `read` has made sure that there are four
        // bytes for each pixel.
        for (std::uint32_t& pixel : picture->editPixels()) {
            // The bytes come as alpha, red, green, blue: 255, 16, 32, 48 is the opaque colour
            // 0x102030.
            pixel = toPixel(next[1] << 16 | next[2] << 8 | next[3], next[0]);
            next += 4;
        }
        return picture;
    }

    std::vector<TerrainCell> cells_;
    std::vector<std::uint8_t> argb_;
    std::string key_;
    Member member_ = Member::Other;
    std::string fault_;
    int depth_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    int rowsOfColumn_ = 0;
    bool isInTerrain_ = false;
};

} // namespace

// The inflater and the reader belong to this one call, so calls on several threads share no state
// here.
Result<MapData> decodeMap(std::string_view file) {
    Inflater inflater(file, maxInflatedBytes);
    std::istream cbor(&inflater);
    auto map = MapReader().read(cbor);
    // The inflater's fault goes first, because to the parser a broken stream merely looks like
    // data that ends too soon. It can be asked only after the reading, and it overrides even a map
    // that was read in full.
    if (!inflater.status())
        return inflater.status().failure();
    return map;
}

} // namespace kestrin
