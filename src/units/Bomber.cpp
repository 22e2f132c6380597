/*
 * Runs the bomber's recharge countdown and its selection by the player. A RESET command starts the
 * countdown, a timer refreshes the shown text while it runs, and its completion makes the bomber
 * ready. After that ENABLE, DISABLE and TOGGLE claim or free the map, and a press on the claimed
 * map starts the line. The end of the flight comes back to resetBomberTimer, which closes the
 * circle.
 */
#include "units/Bomber.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {

Bomber::Bomber() : Unit(UnitType::Bomber, 0.4) {
    declareEvent("_bomberReadyEvent", _bomberReadyEvent);
    declareEvent("_bomberCompleteEvent", _bomberCompleteEvent);
    declareEvent("_bomberResetEvent", _bomberResetEvent);
    declareEvent("_bomberActivateEvent", _bomberActivateEvent);
    declareEvent("_bomberDeactivateEvent", _bomberDeactivateEvent);
    declareEvent("_bomberProgressEvent", _bomberProgressEvent);
    declareParam("_bomberTime", _bomberTime);
    declareParam("_bomberTimeFacebook", _bomberTimeFacebook);
    declareField("bomberCountdown", bomberCountdown);
    displayTimer_.ticked.connect(this, &Bomber::activateProgress);
    ignoreInput(*this);
}

void Bomber::onDressed() {
    Unit::onDressed();
    waterDrop_ = part(*img, "waterDrop");
}

void Bomber::init(MapRoom& room) {
    Unit::init(room);
    setCacheAsBitmap(true);
    setAutoAlpha(0);
    listenTo("bomber");
    // Ticks from here until dispose, whether or not a countdown is running; activateProgress
    // ignores the ticks in between.
    displayTimer_.start();
}

void Bomber::reset() {
    state = UnitState::DropWater;
    Unit::reset();
    isReady_ = false;
    castShadow(*this, 10, 20, 1);
    showPlan(PlannedAction::BomberRun, path_color::water);
    waterDrop_->setScale(0);
    setAutoAlpha(0);
}

void Bomber::disable() {
    Unit::disable();
    claimMap(false);
    if (looks_)
        looks_->kill();
    if (bomberTween_)
        bomberTween_->complete();
}

void Bomber::dispose() {
    displayTimer_.stop();
    Unit::dispose();
}

void Bomber::setRechargeTime(double seconds) {
    // Negative, infinite and NaN times become the default, while 0 is accepted and means no wait.
    // The factor comes afterwards and so applies to the default too: 180 seconds at 0.8 make 144.
    _bomberTime = std::isfinite(seconds) && seconds >= 0 ? seconds : defaultBomberTime;
    if (ostrel::isFacebookActivated)
        _bomberTime *= _bomberTimeFacebook;
}

void Bomber::handlerNubo(DispatchMessage& message) {
    if (!mapRoom || !isPlaced())
        return;
    // Handled ahead of the readiness check, since RESET is what starts the countdown that makes
    // the bomber ready.
    if (message.action == "RESET") {
        claimMap(false);
        resetBomberTimer();
        return;
    }
    if (!isReady_ || ostrel::isBurnOut)
        return;
    if (message.action == "ENABLE")
        select(true);
    else if (message.action == "DISABLE")
        select(false);
    else if (message.action == "TOGGLE")
        toggle();
    else
        Unit::handlerNubo(message);
}

void Bomber::resetBomberTimer() {
    isReady_ = false;
    kestrin::tweens().to(*endPoint, 0.5, {{"autoAlpha", 0}});
    dispatchNuboEvent(_bomberResetEvent);
    // The text must be written before the progress event, whose default value points the display
    // at bomberCountdown.
    bomberCountdown = ostrel::convertToHHMMSS(roundHalfUp(_bomberTime));
    dispatchNuboEvent(_bomberProgressEvent);

    // Last, since a countdown of no time completes as it is made.
    if (bomberTween_)
        bomberTween_->kill();
    bomberTween_ =
        kestrin::tweens().wait(_bomberTime, {.owner = this, .onComplete = [this] { completeBomberCountdown(); }});
}

void Bomber::activateProgress() {
    if (!bomberTween_ || !bomberTween_->isActive())
        return;
    // Shows the time left, not the time gone: 60.4 seconds into 180 leave 119.6, shown as 120
    // seconds.
    bomberCountdown = ostrel::convertToHHMMSS(roundHalfUp(bomberTween_->duration() - bomberTween_->elapsed()));
    dispatchNuboEvent(_bomberProgressEvent);
}

void Bomber::completeBomberCountdown() {
    isReady_ = true;
    bomberCountdown = "READY!";
    dispatchNuboEvent(_bomberReadyEvent);
    dispatchNuboEvent("effectPlay:Waterbomber");
}

void Bomber::toggle() {
    // The map's flag is the one record of the selection, so the toggle cannot drift from what
    // claimMap last wrote.
    const bool selected = !mapRoom->isBomberSelected;
    bomberCountdown = selected ? "DRAW LINE!" : "READY!";
    select(selected);
    dispatchNuboEvent(_bomberProgressEvent);
}

void Bomber::select(bool selected) {
    claimMap(selected);
    // The load's scale is more than a look: dropWater takes the width of the wetted area from this
    // clip, so it must be full before the flight.
    waterDrop_->setScale(selected ? 1 : 0);
    dispatchNuboEvent(selected ? _bomberActivateEvent : _bomberDeactivateEvent);
}

/// While the map is claimed a press on it starts the bomber's line, and neither drags the map nor moves a unit.
void Bomber::claimMap(bool claimed) {
    mapRoom->isBomberSelected = claimed;
    if (claimed)
        mapRoom->on(Mouse::Down).connect(this, &Bomber::onMouseDownStage);
    else
        mapRoom->on(Mouse::Down).disconnect(this, &Bomber::onMouseDownStage);
}

} // namespace kestrin
