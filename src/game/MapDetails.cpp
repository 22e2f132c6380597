#include "game/MapDetails.hpp"

namespace kestrin {

namespace {

struct DefaultBurnTime {
    TerrainType type;
    MapDetails::BurnTime time;
    bool isListed;
};

constexpr DefaultBurnTime defaultBurnTimes[] = {
    {TerrainType::Building, {15, 20}, true}, {TerrainType::Tree, {12, 18}, true},  {TerrainType::Bush, {7, 10}, true},
    {TerrainType::Grass, {4, 7}, true},      {TerrainType::Marsh, {15, 20}, true}, {TerrainType::Lawn, {5, 10}, false},
    {TerrainType::Gravel, {5, 10}, false},   {TerrainType::Road, {5, 10}, false},
};

} // namespace

MapDetails::MapDetails() {
    declareParam("_worldID", _worldID);
    declareParam("_levelID", _levelID);
    declareParam("_levelDifficulty", _levelDifficulty);
    declareParam("_windX", _windX);
    declareParam("_windY", _windY);
    declareParam("_chanceOfFireSpreading", _chanceOfFireSpreading);
    declareParam("_chanceOfFireJumping", _chanceOfFireJumping);
    declareParam("_fireJumpDistance", _fireJumpDistance);
    declareParam("_fireJumpMinAngle", _fireJumpMinAngle);
    declareParam("_fireJumpMaxAngle", _fireJumpMaxAngle);
    declareParam("_unitList", _unitList);
    declareEvent("_levelStartEvent", _levelStartEvent);
    declareParam("_star1", _star1);
    declareParam("_star2", _star2);
    declareParam("_star3", _star3);
    declareParam("_resultTitle", _resultTitle, extra);
    declareParam("_resultSuccess1Star", _resultSuccess1Star, extra);
    declareParam("_resultSuccess2Star", _resultSuccess2Star, extra);
    declareParam("_resultSuccess3Star", _resultSuccess3Star, extra);
    declareParam("_resultFailDamage", _resultFailDamage, extra);
    declareParam("_resultFailCivilian", _resultFailCivilian, extra);
    declareParam("_resultFailUnit", _resultFailUnit, extra);
    declareParam("_autoLoad", _autoLoad, extra);
    declareBurnTimes();
    declareField("_waterBomberTime", _waterBomberTime);
}

double MapDetails::windPower() const {
    return 1 - Point{_windX, _windY}.length();
}

void MapDetails::declareBurnTimes() {
    const auto declareRange = [this](const std::string& type, BurnTime& time, bool isListed) {
        for (const auto& [field, member] : {std::pair("_burnTimeMin", &time.min), {"_burnTimeMax", &time.max}}) {
            if (isListed)
                declareParam(field + type, *member, extra);
            else
                declareField(field + type, *member);
        }
    };
    for (const auto& [type, time, isListed] : defaultBurnTimes) {
        burnTimes[type] = time;
        declareRange(std::string(toText(type)), burnTimes[type], isListed);
    }
    declareRange("Redwood", redwoodBurnTime_, true);
}

} // namespace kestrin
