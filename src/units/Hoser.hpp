#pragma once

#include "units/GroundTeam.hpp"
#include "units/Spray.hpp"

namespace kestrin {

class Hose;

/// The hose team. It runs to a hydrant or to shallow water and connects there; from then on its path is a hose, and it
/// keeps the ground around it wet. Hoser.cpp has its states, HoserDrag.cpp the drag, HoserBackUp.cpp the way back.
class Hoser : public GroundTeam {
public:
    Hoser();

    std::string _sprayToggleEvent;
    std::string _sprayingEvent;

    void onDressed() override;
    void dispose() override;
    void init(MapRoom& room) override;
    void reset() override;
    void disable() override;
    void burnoutDisableUnit() override;
    void hoseOnFire() override;
    void arrivedAtDestination() override;

private:
    // Scales of the spray circle.
    static constexpr double waterRadiusWhenMoving = 1.5;
    static constexpr double waterRadiusWhenStopped = 2;

    bool isConnectedToWaterSource() const { return state == UnitState::Spray; }
    void connect();
    void disconnect();
    void onClickUnkookButton();
    void sprayWater(double circleScale);
    void updateUnitOnNewTerrain() override;
    void payOutOrTakeIn(TerrainCell& cell);
    void drawLine() override;

    void onMouseDownUnit() override;
    void onMouseMoveStage() override;
    void onLoop() override;
    void onMouseUpStage() override;
    bool hasReachedLimit(const PolylinePath& route) const override;
    void planRun();
    double hoseDistance() const { return scaled(150); }

    enum class BackUp { ForAMoment, ToTheSource };
    void timerStage() override { checkToSeeIfFireIsClose(); }
    void checkToSeeIfFireIsClose();
    void onClickBackupButton();
    void backUp(BackUp howFar);
    void doneBackingUp();
    void cancelBackUp();
    void resetHoserIfStillSpraying();
    std::vector<Point> getBackupPoints() const;
    bool isBackingUp() const { return unitTweenReverse_ && unitTweenReverse_->isActive(); }

    Clip* waterRadius_ = nullptr;
    std::shared_ptr<Hose> hoseLines_;
    Spray spray_;
    /// Runs for as long as a back-up lasts.
    TweenHandle unitTweenReverse_;

    /// Where the pointer was when the end of the path snapped to water, while it stays snapped.
    std::optional<Point> waterPoint_;
    /// The hydrant that it snapped to, if it was one.
    Unit* targetUnit_ = nullptr;
    /// The last drag ended at a hydrant, so the next hose starts where the team stands.
    bool isUnitOnFireHydrant_ = false;
    /// The press found the team walking, and the pointer has not moved since.
    bool shouldUnitStopMovingOnly_ = false;
};

} // namespace kestrin
