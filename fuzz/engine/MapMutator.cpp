// Random bytes nearly always break a map's CBOR, and a broken map ends at the notice before the level starts. These
// mutations mostly keep the map whole: they change what a cell holds, and add or take away whole columns and rows, so
// that the maps played grow and shrink. libFuzzer's own mutations still get a share of the inputs.

#include "game/map/CellState.hpp"
#include "game/map/TerrainCell.hpp"
#include "game/map/TerrainGrid.hpp"
#include "game/map/TerrainType.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using nlohmann::json;

/// Builds the document as the library's own reader does, but refuses the deep nesting over which that reader's
/// recursion would run out of stack, and the counts of items that the builder would throw at.
class ShallowReader final : public json::json_sax_t {
public:
    ShallowReader(json& document, std::size_t inputSize) : builder_(document, false), inputSize_(inputSize) {}

    bool start_object(std::size_t count) override {
        return ++depth_ <= maxDepth && fits(count) && builder_.start_object(count);
    }
    bool start_array(std::size_t count) override {
        return ++depth_ <= maxDepth && fits(count) && builder_.start_array(count);
    }
    bool end_object() override {
        --depth_;
        return builder_.end_object();
    }
    bool end_array() override {
        --depth_;
        return builder_.end_array();
    }
    bool key(string_t& name) override { return builder_.key(name); }
    bool null() override { return builder_.null(); }
    bool boolean(bool value) override { return builder_.boolean(value); }
    bool number_integer(number_integer_t value) override { return builder_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return builder_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return builder_.number_float(value, text);
    }
    bool string(string_t& text) override { return builder_.string(text); }
    bool binary(binary_t& bytes) override { return builder_.binary(bytes); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }

private:
    static constexpr int maxDepth = 16;
    /// Every item takes a byte at least; a list or record without a count has the largest.
    bool fits(std::size_t count) const { return count == std::size_t(-1) || count <= inputSize_; }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    std::size_t inputSize_;
    int depth_ = 0;
};

/// A record whose terrain is a list of columns of the same length, each a list of at least one record.
bool isGrid(const json& map) {
    if (!map.is_object() || !map.contains("terrain") || !map["terrain"].is_array() || map["terrain"].empty())
        return false;
    const json& terrain = map["terrain"];
    return std::ranges::all_of(terrain, [&](const json& column) {
        return column.is_array() && !column.empty() && column.size() == terrain[0].size() &&
               std::ranges::all_of(column, &json::is_object);
    });
}

/// What a cell's members may hold: mostly what maps hold, now and then what the game must refuse.
const std::vector<std::pair<const char*, std::vector<json>>>& memberValues() {
    static const auto values = [] {
        std::vector<json> types;
        for (const kestrin::TerrainTraits& traits : kestrin::terrainTraits)
            types.emplace_back(traits.name);
        types.emplace_back("Lava");
        std::vector<json> states(kestrin::cellStateNames.begin(), kestrin::cellStateNames.end());
        states.emplace_back("Smouldering");
        std::vector<json> looks;
        for (const kestrin::Look look : {kestrin::Look::Own, kestrin::Look::Blank, kestrin::Look::HoseFire})
            looks.emplace_back(kestrin::toText(look));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return std::vector<std::pair<const char*, std::vector<json>>>{
            {"type", types},
            {"state", states},
            {"typeOverride", looks},
            {"startOnFire", {true, false, false, "yes"}},
            {"wetMultiplier", {1, 1, 0.5, 0, -2, 1e300, nan}},
            {"sharedWaterCounter", {0, 0, 1, 3, -4, 1e12}},
            {"layerName", {"layer0", "layer1", "layer2", "layer12", "layerBuildings", "layer", "layer99999999999"}},
        };
    }();
    return values;
}

class Mutator {
public:
    Mutator(json& terrain, unsigned seed) : terrain_(terrain), random_(seed) {}

    void mutate() {
        constexpr std::array steps{&Mutator::changeCell, &Mutator::changeCell, &Mutator::changeCell,
                                   &Mutator::copyColumn, &Mutator::dropColumn, &Mutator::copyRow,
                                   &Mutator::dropRow};
        (this->*steps[random_() % steps.size()])();
    }

private:
    std::size_t below(std::size_t count) { return random_() % count; }
    std::size_t columns() const { return terrain_.size(); }
    std::size_t rows() const { return terrain_[0].size(); }

    void changeCell() {
        json& cell = terrain_[below(columns())][below(rows())];
        const auto& [name, values] = memberValues()[below(memberValues().size())];
        if (below(8) == 0)
            cell.erase(name);
        else
            cell[name] = values[below(values.size())];
    }

    void copyColumn() {
        if (columns() >= kestrin::TerrainGrid::maxSide)
            return;
        json column = terrain_[below(columns())];
        terrain_.insert(terrain_.begin() + std::ptrdiff_t(below(columns() + 1)), std::move(column));
    }

    void dropColumn() {
        if (columns() > 1)
            terrain_.erase(below(columns()));
    }

    void copyRow() {
        if (rows() >= kestrin::TerrainGrid::maxSide)
            return;
        const std::size_t from = below(rows());
        const auto to = std::ptrdiff_t(below(rows() + 1));
        for (json& column : terrain_)
            column.insert(column.begin() + to, json(column[from]));
    }

    void dropRow() {
        if (rows() < 2)
            return;
        const std::size_t row = below(rows());
        for (json& column : terrain_)
            column.erase(row);
    }

    json& terrain_;
    std::minstd_rand random_;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    json map;
    ShallowReader reader(map, size);
    if (random() % 4 == 0 || !json::sax_parse(data, data + size, &reader, json::input_format_t::cbor) || !isGrid(map))
        return LLVMFuzzerMutate(data, size, maxSize);

    Mutator(map["terrain"], unsigned(random())).mutate();
    std::vector<std::uint8_t> cbor;
    json::to_cbor(map, cbor);
    if (cbor.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(cbor, data);
    return cbor.size();
}
