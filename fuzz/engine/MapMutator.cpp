// Random bytes nearly always break a map's CBOR, and a broken map ends at the notice before the level starts. These
// mutations mostly keep the map whole: they change what a cell holds, and add or take away whole columns and rows, so
// that the maps played grow and shrink. libFuzzer's own mutations still get a share of the inputs.

#include "game/map/CellState.hpp"
#include "game/map/TerrainCell.hpp"
#include "game/map/TerrainGrid.hpp"
#include "game/map/TerrainType.hpp"
#include "support/MapDocument.hpp"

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

/// What a cell's members may hold: mostly what maps hold, now and then what the game must refuse.
const std::vector<std::pair<const char*, std::vector<json>>>& memberValues() {
    // Built on the first call and kept, since every change of a cell looks values up here.
    static const auto values = [] {
        std::vector<json> types;
        for (const kestrin::TerrainTraits& traits : kestrin::terrainTraits)
            types.emplace_back(traits.name);
        // A name added to those of the table, to try a type that the game does not list.
        types.emplace_back("Lava");
        std::vector<json> states(kestrin::cellStateNames.begin(), kestrin::cellStateNames.end());
        states.emplace_back("Smouldering");
        std::vector<json> looks;
        for (const kestrin::Look look : {kestrin::Look::Own, kestrin::Look::Blank, kestrin::Look::HoseFire})
            looks.emplace_back(kestrin::toText(look));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A value that is listed twice is drawn twice as often: startOnFire is false in two of
        // four draws. The numbers include negative, huge and NaN ones, which CBOR can carry.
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

// Applies one random change in place to the terrain, an array of columns that are arrays of cells.
// It relies on at least one column and one row and on columns of equal length, and its steps keep
// that so.
class Mutator {
public:
    Mutator(json& terrain, unsigned seed) : terrain_(terrain), random_(seed) {}

    void mutate() {
        // changeCell is listed three times, so three in seven mutations alter a cell and each of
        // the other steps gets one in seven.
        constexpr std::array steps{&Mutator::changeCell, &Mutator::changeCell, &Mutator::changeCell,
                                   &Mutator::copyColumn, &Mutator::dropColumn, &Mutator::copyRow,
                                   &Mutator::dropRow};
        (this->*steps[random_() % steps.size()])();
    }

private:
    std::size_t below(std::size_t count) { return random_() % count; }
    std::size_t columns() const { return terrain_.size(); }
    // The first column speaks for all, as they have the same length.
    std::size_t rows() const { return terrain_[0].size(); }

    void changeCell() {
        json& cell = terrain_[below(columns())][below(rows())];
        const auto& [name, values] = memberValues()[below(memberValues().size())];
        // One time in eight the member is removed, which does nothing if the cell lacks it.
        // Otherwise it is set, and added if it was missing.
        if (below(8) == 0)
            cell.erase(name);
        else
            cell[name] = values[below(values.size())];
    }

    void copyColumn() {
        if (columns() >= kestrin::TerrainGrid::maxSide)
            return;
        json column = terrain_[below(columns())];
        // The + 1 allows a place behind the last column. With 3 columns the draw is 0 to 3.
        terrain_.insert(terrain_.begin() + std::ptrdiff_t(below(columns() + 1)), std::move(column));
    }

    void dropColumn() {
        // The last column stays, as rows() reads column 0 and below(0) would divide by zero.
        if (columns() > 1)
            terrain_.erase(below(columns()));
    }

    void copyRow() {
        if (rows() >= kestrin::TerrainGrid::maxSide)
            return;
        // Both positions are drawn once, before the loop, so that every column gains its cell at
        // the same height and the grid stays rectangular.
        const std::size_t from = below(rows());
        const auto to = std::ptrdiff_t(below(rows() + 1));
        // The cell is copied first, because it belongs to the very array that the insertion
        // shifts.
        for (json& column : terrain_)
            column.insert(column.begin() + to, json(column[from]));
    }

    void dropRow() {
        if (rows() < 2)
            return;
        // One draw for all columns, for the same reason as in copyRow.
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
    // All choices derive from the given seed, so the same input and seed give the same result.
    std::minstd_rand random(seed);
    if (random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    auto map = kestrin::readMapDocument({reinterpret_cast<const char*>(data), size});
    // Input that cannot be read as a map, or whose terrain is no grid, is left to the general
    // mutation. This check is what lets Mutator index the terrain freely.
    if (!map || !kestrin::isGrid(*map))
        return LLVMFuzzerMutate(data, size, maxSize);

    Mutator((*map)["terrain"], unsigned(random())).mutate();
    std::vector<std::uint8_t> cbor;
    json::to_cbor(*map, cbor);
    // The buffer holds at most maxSize bytes, and an added column can exceed that. Nothing has
    // been written to data yet, so the general mutation still starts from the original input.
    if (cbor.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(cbor, data);
    return cbor.size();
}
