/*
 * Gives the ground team two modes, cutting a firebreak and plain running. The buttons set `state`,
 * which then decides the planned path, the icon, the sounds and whether the unit cuts. Releasing a
 * drag fixes the end point and hands over to GroundTeam for the move; each arrival on new terrain
 * then cuts the cells around the unit if it is in cutting mode.
 */
#include "units/Chopper.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "sound/SoundManager.hpp"

namespace kestrin {

namespace {

void stopSounds() {
    ostrel::sm.stopSound("Cut");
    ostrel::sm.stopSound("Run");
}

} // namespace

Chopper::Chopper()
    : GroundTeam(UnitType::Chopper, {"cutButton", [this] { onClickCutButton(); }},
                 {"runButton", [this] { onClickRunButton(); }}) {
    declareEvent("_cutToggleEvent", _cutToggleEvent);
    declareEvent("_cuttingEvent", _cuttingEvent);
}

void Chopper::disable() {
    GroundTeam::disable();
    hideMenu(0);
}

void Chopper::onClickRunButton() {
    dispatchNuboEvent("music:UNIT_OFF");
    state = UnitState::Run;
    showIcon(IconFrame::Idle);
    dispatchNuboEvent(_runToggleEvent);
    stopSounds();
}

void Chopper::onClickCutButton() {
    dispatchNuboEvent("music:UNIT_ON");
    state = UnitState::Cut;
    showIcon(IconFrame::Working);
    dispatchNuboEvent(_cutToggleEvent);
    stopSounds();
}

void Chopper::onMouseDownUnit() {
    // While the bomber is selected, a press on the map belongs to its line, so it must not start a
    // drag here.
    if (mapRoom->isBomberSelected)
        return;
    hideMenu(0);
    beginDrag();
    stopSounds();
}

void Chopper::onLoop() {
    // Chosen again on each loop, so switching modes changes the plan without a new drag.
    if (state == UnitState::Cut)
        showPlan(PlannedAction::Cut, path_color::cutting);
    else
        showPlan(PlannedAction::Move, path_color::plain);
    GroundTeam::onLoop();
}

void Chopper::onMouseUpStage() {
    const bool cuts = state == UnitState::Cut;
    dispatchNuboEvent(cuts ? "music:UNIT_ON" : "music:UNIT_OFF");
    if (!toggleState)
        dispatchNuboEvent(cuts ? "effectStop:Run effectPlay:Chainsaw" : "effectStop:Chainsaw effectPlay:Run");
    dispatchNuboEvent(cuts ? _cuttingEvent : _runningEvent);

    // Comes before the base handler, so that the handler already finds the end point on the edge.
    snapEndPointToEdge();
    GroundTeam::onMouseUpStage();
    // Called by hand so that the icon is right and the first cut is made where the unit stands,
    // not just at the next cell.
    updateUnitOnNewTerrain();
    swapUnitDepths();
}

/// A break that ends just short of the map's edge would let the fire slip round it.
void Chopper::snapEndPointToEdge() {
    constexpr double margin = 25;
    // The first edge that matches wins and the other coordinate stays. On terrain 800 wide, an end
    // at (780, 10) moves to (800, 10).
    if (endPoint->x() >= mapRoom->terrainWidth - margin)
        endPoint->setX(mapRoom->terrainWidth);
    else if (endPoint->x() <= margin)
        endPoint->setX(0);
    else if (endPoint->y() >= mapRoom->terrainHeight - margin)
        endPoint->setY(mapRoom->terrainHeight);
    else if (endPoint->y() <= margin)
        endPoint->setY(0);
}

void Chopper::updateUnitOnNewTerrain() {
    showIcon(state == UnitState::Cut ? IconFrame::Working : IconFrame::Idle);
    followTerrain();
    // Being in cutting mode is not enough: without a tween to move it, the unit leaves the cells
    // around it alone.
    if (state == UnitState::Cut && unitTween)
        cutAround();
}

void Chopper::cutAround() {
    // The position in cells usually falls between whole numbers: x 130 with a blitSize of 20 is
    // 6.5, which gives columns 6 and 7. At exactly 6 both are column 6, and the same cell comes up
    // more than once below.
    const double column = x() / mapRoom->blitSize;
    const double row = y() / mapRoom->blitSize;
    const int left = toInt(std::floor(column));
    const int right = toInt(std::ceil(column));
    const int top = toInt(std::floor(row));
    const int bottom = toInt(std::ceil(row));
    for (const auto& [i, j] : {std::pair{left, top}, {right, bottom}, {left, bottom}, {right, top}}) {
        TerrainCell* cell = mapRoom->terrain.at(i, j);
        if (!cell)
            return;
        // Cells that are burning, cut or otherwise not alive stay as they are, and so do
        // buildings. Since the state changes at once, a cell that comes up again is neither
        // redrawn nor counted twice.
        if (cell->state == CellState::Alive && cell->type != TerrainType::Building) {
            cell->state = CellState::Cut;
            mapRoom->BlitIt(*cell);
            mapRoom->terrainCounter(*cell);
        }
    }
}

} // namespace kestrin
