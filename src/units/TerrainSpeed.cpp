/*
 * Finds the speed factor in two steps: the cell selects a row, by its condition first and its type
 * second, and the team's state selects the column.
 */
#include "units/TerrainSpeed.hpp"

namespace kestrin {

namespace {

struct Speeds {
    double running;
    double spraying;
    double cutting;
};

constexpr Speeds inFire{0, 0, 0};
constexpr Speeds onDeadGround{0.5, 0.8, 0.5};
constexpr Speeds onScorchedGround{0.8, 0.4, 0.8};
constexpr Speeds onOtherGround{1, 1, 1};

// clang-format off
constexpr std::pair<TerrainType, Speeds> byType[] = {
    {TerrainType::WaterDeep,    {0.05, 0.05, 0.05}},
    {TerrainType::WaterShallow, {0.75, 1,    0.75}},
    {TerrainType::Sand,         {1.25, 1,    1.25}},
    {TerrainType::Gravel,       {1.5,  1.5,  1.5}},
    {TerrainType::Road,         {1.5,  1.5,  1.5}},
    {TerrainType::Grass,        {1,    0.9,  0.75}},
    {TerrainType::Bush,         {0.5,  0.4,  0.2}},
    {TerrainType::Tree,         {0.25, 0.15, 0.05}},
    {TerrainType::Marsh,        {0.3,  0.25, 0.2}},
};
// clang-format on

const Speeds& speedsOn(const TerrainCell& cell) {
    // Condition outranks type: a burning road gives 0, not 1.5, and burnt grass slows spraying to
    // 0.4, not 0.9.
    if (cell.isBurning())
        return inFire;
    // Relies on the dead states being declared next to each other.
    if (cell.state >= CellState::Dead1 && cell.state <= CellState::Dead3)
        return onDeadGround;
    if (cell.state == CellState::Burnt)
        return onScorchedGround;
    for (const auto& [type, speeds] : byType) {
        if (type == cell.type)
            return speeds;
    }
    return onOtherGround;
}

} // namespace

double terrainSpeed(UnitType team, UnitState state, const TerrainCell& cell) {
    const Speeds& speeds = speedsOn(cell);
    // Spraying and cutting return before the lane rule. On cut bush a chopper that is cutting gets
    // 0.2, but one that is running gets 1 in place of 0.5.
    if (state == UnitState::Spray)
        return speeds.spraying;
    if (state == UnitState::Cut)
        return speeds.cutting;
    // Only the cutters gain from a cleared lane.
    return team == UnitType::Chopper && cell.state == CellState::Cut ? 1 : speeds.running;
}

} // namespace kestrin
