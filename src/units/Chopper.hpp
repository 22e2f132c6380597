#pragma once

#include "units/GroundTeam.hpp"

namespace kestrin {

/// The cutter team. In the state Cut it clears the vegetation that it walks through, and so makes a fire break.
class Chopper : public GroundTeam {
public:
    Chopper();

    std::string _cutToggleEvent;
    std::string _cuttingEvent;

    void disable() override;

private:
    void onClickRunButton();
    void onClickCutButton();
    void onMouseDownUnit() override;
    void onLoop() override;
    void onMouseUpStage() override;
    void updateUnitOnNewTerrain() override;

    void snapEndPointToEdge();
    void cutAround();
};

} // namespace kestrin
