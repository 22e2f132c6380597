#pragma once

#include "units/Unit.hpp"

namespace kestrin {

/// The water bomber: unseen until it has recharged, the player has selected it on the signal "bomber" and drawn a line
/// on the map, along which it then drops its load. Bomber.cpp has the countdown, BomberRun.cpp the line and the flight.
class Bomber : public Unit {
public:
    Bomber();

    static constexpr double defaultBomberTime = 180;

    std::string _bomberReadyEvent = "waterBomberCountdown:UPDATE:bomberCountdown waterBomberButton:READY";
    std::string _bomberCompleteEvent = "waterBomberButton:SHOW";
    std::string _bomberResetEvent = "waterBomberButton:RESET";
    std::string _bomberActivateEvent = "waterBomberButton:ACTIVATE";
    std::string _bomberDeactivateEvent = "waterBomberButton:DEACTIVATE";
    std::string _bomberProgressEvent = "waterBomberCountdown:UPDATE:bomberCountdown";
    /// Seconds to recharge, and the factor on them once the share bonus is earned.
    double _bomberTime = defaultBomberTime;
    double _bomberTimeFacebook = 0.8;

    /// What the layout shows on the bomber's button.
    std::string bomberCountdown;

    void onDressed() override;
    void handlerNubo(DispatchMessage& message) override;
    void dispose() override;
    void init(MapRoom& room) override;
    void reset() override;
    void disable() override;
    void setRechargeTime(double seconds) override;

private:
    void resetBomberTimer();
    void activateProgress();
    void completeBomberCountdown();
    void toggle();
    void select(bool selected);
    void claimMap(bool claimed);

    void onMouseDownStage();
    void onMouseDownEndPoint() override {}
    void onMouseUpStage() override;
    bool hasReachedLimit(const PolylinePath& route) const override;
    void launch();
    std::shared_ptr<PolylinePath> planApproach();
    std::shared_ptr<PolylinePath> planExit();
    Point headingAt(double progress);
    void updateUnitOnNewTerrain() override;
    void arrivedAtDestination() override;
    void dropWater();

    Clip* waterDrop_ = nullptr;
    /// The countdown.
    TweenHandle bomberTween_;
    /// The fading of the plane and the emptying of its load, beside the flight in `unitTween`.
    TweenHandle looks_;
    Timer displayTimer_{1000};
    /// From the end of the countdown until the launch.
    bool isReady_ = false;
};

} // namespace kestrin
