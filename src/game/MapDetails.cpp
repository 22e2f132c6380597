/*
 * Holds the settings of one level as named numbers and texts that a level record can fill in. The
 * constructor ties each name to a member; for numbers the setter also checks the value, and puts
 * back the default with a report when it is no usable number. The burn times are declared from a
 * table, so their field names are built from the terrain's name.
 */
#include "game/MapDetails.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "utils/Debugger.hpp"

namespace kestrin {

namespace {

// isListed decides whether a time is declared as a parameter as well, or only as a field.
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

/// Blank text would read as 0, which no author means: a level without spreading fire ends at once with every star.
/// An infinity plays no better: the fire would wait for ever, or spread at every step.
bool isNumberText(const Value& value) {
    // isfinite turns away both infinities and what is not a number; the second test catches blank
    // text.
    return std::isfinite(value.toNumber()) && !(value.isText() && trim(value.toText()).empty());
}

} // namespace

// The value that a member holds when it is declared becomes its fallback, so defaults have to be
// in place before these calls.
MapDetails::MapDetails() {
    declareNumber("_worldID", _worldID);
    declareNumber("_levelID", _levelID);
    declareNumber("_levelDifficulty", _levelDifficulty);
    declareNumber("_windX", _windX);
    declareNumber("_windY", _windY);
    declareNumber("_chanceOfFireSpreading", _chanceOfFireSpreading);
    declareNumber("_chanceOfFireJumping", _chanceOfFireJumping);
    declareNumber("_fireJumpDistance", _fireJumpDistance);
    declareNumber("_fireJumpMinAngle", _fireJumpMinAngle);
    declareNumber("_fireJumpMaxAngle", _fireJumpMaxAngle);
    declareParam("_unitList", _unitList);
    declareEvent("_levelStartEvent", _levelStartEvent);
    declareNumber("_star1", _star1);
    declareNumber("_star2", _star2);
    declareNumber("_star3", _star3);
    declareParam("_resultTitle", _resultTitle, extra);
    declareParam("_resultSuccess1Star", _resultSuccess1Star, extra);
    declareParam("_resultSuccess2Star", _resultSuccess2Star, extra);
    declareParam("_resultSuccess3Star", _resultSuccess3Star, extra);
    declareParam("_resultFailDamage", _resultFailDamage, extra);
    declareParam("_resultFailCivilian", _resultFailCivilian, extra);
    declareParam("_resultFailUnit", _resultFailUnit, extra);
    declareParam("_autoLoad", _autoLoad, extra);
    declareBurnTimes();
    declareNumberField("_waterBomberTime", _waterBomberTime);
}

// Calm air gives 1 and stronger wind gives less: a wind of (0.3, 0.4) has length 0.5 and gives
// 0.5. A wind longer than 1 gives a negative result.
double MapDetails::windPower() const {
    return 1 - Point{_windX, _windY}.length();
}

void MapDetails::declareBurnTimes() {
    const auto declareRange = [this](const std::string& type, BurnTime& time, bool isListed) {
        for (const auto& [field, member] : {std::pair("_burnTimeMin", &time.min), {"_burnTimeMax", &time.max}}) {
            if (isListed)
                declareNumber(field + type, *member, extra);
            else
                declareNumberField(field + type, *member);
        }
    };
    for (const auto& [type, time, isListed] : defaultBurnTimes) {
        // Has to come before declareRange, which takes the current value as the fallback. The
        // setters also keep references into burnTimes, so its entries must not be moved or removed
        // afterwards.
        burnTimes[type] = time;
        declareRange(std::string(toText(type)), burnTimes[type], isListed);
    }
    // Redwood has no row in the table; its range is kept in a member of its own, outside
    // burnTimes.
    declareRange("Redwood", redwoodBurnTime_, true);
}

// Makes the number a parameter and also a field with the checking setter; declareNumberField alone
// leaves out the parameter.
void MapDetails::declareNumber(const std::string& field, double& member, bool isExtra) {
    declareParam(field, member, isExtra);
    declareNumberField(field, member);
}

void MapDetails::declareNumberField(const std::string& field, double& member) {
    // Copied now, because a bad value brings back the default and not the last good value: a
    // tree's shortest time set to 9 and then to blank text returns to 12.
    const double fallback = member;
    // Both functions refer to the member itself, so they are valid only as long as this object is,
    // and a copy of them would still change this one.
    declareField(
        field, [&member] { return member; },
        [this, field, fallback, &member](const Value& value) {
            if (isNumberText(value)) {
                member = value.toNumber();
            } else {
                reportNoNumber(field, value, fallback);
                member = fallback;
            }
        });
}

// Names the record, the field, the refused text and the default used, so that an author can find
// the entry. The same text goes to the report and to the debugger.
void MapDetails::reportNoNumber(const std::string& field, const Value& value, double fallback) const {
    const std::string text = "the level record " + nameID + " takes its default " + formatNumber(fallback) + " for " +
                             field + "=\"" + value.toText() + "\", which is no number";
    report(text);
    Debugger::debug("ERROR", "  > ERROR: ", text);
}

} // namespace kestrin
