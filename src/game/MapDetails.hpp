#pragma once

#include "game/map/TerrainType.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

/// The record of one level. It shows nothing, and only carries what its layout element says.
class MapDetails : public NUBO {
public:
    /// Whole seconds, both ends included.
    struct BurnTime {
        double min = 0;
        double max = 0;
    };

    MapDetails();

    /// Multiplies the wait before a fire spreads: the stronger the wind, the shorter.
    double windPower() const;

    double _worldID = 0;
    double _levelID = 0;
    /// Multiplies every burn time, so a smaller one gives a faster fire.
    double _levelDifficulty = 1;
    double _windX = 0;
    double _windY = 0;
    double _chanceOfFireSpreading = 0.3;
    double _chanceOfFireJumping = 0;
    /// In cells.
    double _fireJumpDistance = 0;
    /// Degrees; 0 is to the right and 90 downwards.
    double _fireJumpMinAngle = 0;
    double _fireJumpMaxAngle = 0;
    std::string _unitList;
    std::string _levelStartEvent;

    // The shares of the map's value that must survive.
    double _star1 = 0.5;
    double _star2 = 0.7;
    double _star3 = 0.8;

    std::string _resultTitle;
    std::string _resultSuccess1Star = "Not bad, that was close.";
    std::string _resultSuccess2Star = "Nice work containing that fire.";
    std::string _resultSuccess3Star = "Excellent work containing that fire!";
    std::string _resultFailDamage = "Too much damage! Try again.";
    std::string _resultFailCivilian = "You allowed a civilian to be lost.";
    std::string _resultFailUnit = "You allowed a unit to be lost.";

    /// Layouts set `_burnTimeMinTree`, `_burnTimeMaxTree` and so on. Only those of the first record are ever read.
    PerTerrainType<BurnTime> burnTimes;

private:
    void declareBurnTimes();
    /// Like `declareParam`, for a number that a level cannot play without: text that spells none is reported, and the
    /// field keeps its default.
    void declareNumber(const std::string& field, double& member, bool isExtra = false);
    /// The same for a field that the editor does not list.
    void declareNumberField(const std::string& field, double& member);
    void reportNoNumber(const std::string& field, const Value& value, double fallback) const;

    // Layouts may set these, to no effect.
    bool _autoLoad = false;
    double _waterBomberTime = 0;
    BurnTime redwoodBurnTime_{20, 30};
};

} // namespace kestrin
