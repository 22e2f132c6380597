#include "units/TerrainSpeed.hpp"

namespace kestrin {

namespace {

struct Speeds {
    double running = 1;
    double spraying = 1;
    double cutting = 1;
};

constexpr Speeds inFire{0, 0, 0};
constexpr Speeds onDeadGround{0.5, 0.8, 0.5};
constexpr Speeds onScorchedGround{0.8, 0.4, 0.8};

constexpr PerTerrainType<Speeds> byType = [] {
    PerTerrainType<Speeds> table;
    // clang-format off
    table[TerrainType::WaterDeep]    = {0.05, 0.05, 0.05};
    table[TerrainType::WaterShallow] = {0.75, 1,    0.75};
    table[TerrainType::Sand]         = {1.25, 1,    1.25};
    table[TerrainType::Gravel]       = {1.5,  1.5,  1.5};
    table[TerrainType::Road]         = {1.5,  1.5,  1.5};
    table[TerrainType::Grass]        = {1,    0.9,  0.75};
    table[TerrainType::Bush]         = {0.5,  0.4,  0.2};
    table[TerrainType::Tree]         = {0.25, 0.15, 0.05};
    table[TerrainType::Marsh]        = {0.3,  0.25, 0.2};
    // clang-format on
    return table;
}();

const Speeds& speedsOn(const TerrainCell& cell) {
    if (cell.isBurning())
        return inFire;
    if (cell.state >= CellState::Dead1 && cell.state <= CellState::Dead3)
        return onDeadGround;
    return cell.state == CellState::Burnt ? onScorchedGround : byType[cell.type];
}

} // namespace

double terrainSpeed(UnitType team, UnitState state, const TerrainCell& cell) {
    const Speeds& speeds = speedsOn(cell);
    if (state == UnitState::Spray)
        return speeds.spraying;
    if (state == UnitState::Cut)
        return speeds.cutting;
    // Only the cutters gain from a cleared lane.
    return team == UnitType::Chopper && cell.state == CellState::Cut ? 1 : speeds.running;
}

} // namespace kestrin
