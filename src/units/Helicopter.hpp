#pragma once

#include "units/Anchor.hpp"
#include "units/Unit.hpp"

namespace kestrin {

/// Flies straight to wherever its path is dragged (Helicopter.cpp). It carries teams and civilians
/// (HelicopterCargo.cpp), and shuttles water from deep water to a fire (HelicopterShuttle.cpp).
class Helicopter : public Unit {
public:
    Helicopter();

    std::string _pumpWaterEvent;
    std::string _dropWaterEvent;
    std::string _pickupUnitEvent;
    std::string _dropUnitEvent;

    void onDressed() override;
    void dispose() override;
    void init(MapRoom& room) override;
    void reset() override;
    void enable() override;
    void disable() override;
    void burnoutDisableUnit() override;
    void arrivedAtDestination() override;

private:
    void onMouseDownUnit() override;
    void onMouseDownEndPoint() override;
    void onEnterFrameStage() override;
    void onLoop() override;
    void onMouseUpStage() override;
    void choosePlan(Point pointer);
    void autoMapMove();
    void spinRotor();
    void stopRotor();

    bool planPickUp(Point pointer);
    void planSetDown(Point pointer);
    void haltTarget();
    bool canPickUp() const;
    void pickUp();
    void setDown();
    void returnCargo();

    void pumpWater();
    void donePumpingWater();
    void dropOnFire();
    void dropWhereItIs();
    void dropWater();
    void gotoAnchorPoint();
    void gotoAnchorPointDrop();
    void flyTo(Anchor& anchor, PlannedAction action, double delay);
    void onDropAnchorMoved();
    bool checkToSeeIfThereIsFire(Point place) const;
    PlannedAction dropActionAt(Point place) const;
    /// Larger for a player who has rated the game.
    static double loadFactor();

    Clip* blades_ = nullptr;
    Clip* waterDrop_ = nullptr;
    Timer mapMoveTimer_{1000};

    /// The unit chosen for a lift, and then the unit on board.
    Unit* targetUnit_ = nullptr;
    /// The hydrant that the end of the path has snapped to, with a hose team on board.
    Unit* targetHydrant_ = nullptr;

    // Where it last pumped and where it last dropped. Both exist from `init` on.
    std::optional<Anchor> anchorPoint_;
    std::optional<Anchor> anchorPointDrop_;
    /// In map pixels.
    double waterDropWidth_ = 0;
};

} // namespace kestrin
