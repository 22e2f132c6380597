/*
 * Gives the walking teams a three-button menu and a pace set by the ground. The constructor stores
 * the buttons with the depth button in the middle. onDressed finds the artwork, so it must run
 * before reset, enable or showMenu, which use those parts. A tap lays the buttons out afresh and
 * then scales the menu up.
 */
#include "units/GroundTeam.hpp"

#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/TerrainSpeed.hpp"

namespace kestrin {

namespace {

constexpr double secondsPerStep = 2;
constexpr double menuRadius = 60;
constexpr double degreesBetweenButtons = 45;

} // namespace

GroundTeam::GroundTeam(UnitType kind, MenuButton clockwise, MenuButton anticlockwise)
    : Unit(kind, secondsPerStep), buttons_{std::move(anticlockwise),
                                           {"depthButton", [this] { onClickDepthButton(); }},
                                           std::move(clockwise)} {
    declareEvent("_runToggleEvent", _runToggleEvent);
    declareEvent("_runningEvent", _runningEvent);
}

void GroundTeam::onDressed() {
    Unit::onDressed();
    menu_ = part(*this, "menu");
    touchArea = part(*this, "touchArea");
    overlapArea = part(*this, "overlapArea");
    ignoreInput(*overlapArea);
}

void GroundTeam::reset() {
    state = UnitState::Run;
    touchArea->setAlpha(0);
    touchArea->setScale(1);
    overlapArea->setAlpha(0);
    hideMenu(0);
    Unit::reset();
    kestrin::tweens().killTweensOf(*menu_);
}

void GroundTeam::enable() {
    Unit::enable();
    for (const MenuButton& button : buttons_) {
        Clip& art = *part(*menu_, button.name);
        art.buttonMode = true;
        // Disconnecting first keeps a repeated enable from stacking a second handler, which would
        // run the action twice.
        art.on(Mouse::Click).disconnect(this);
        art.on(Mouse::Click).connect(this, [this, &button] {
            hideMenu();
            button.action();
        });
    }
}

void GroundTeam::disable() {
    Unit::disable();
    for (const MenuButton& button : buttons_)
        part(*menu_, button.name)->on(Mouse::Click).disconnect(this);
}

void GroundTeam::showMenu() {
    updateMenu();
    mapRoom->setUnitMenu(*this, whileAlive([this] { hideMenu(); }));
    swapUnitDepths(false);
    kestrin::tweens().to(*menu_, 0.5, {{"scale", 1}}, {.ease = ease::backOut});
}

void GroundTeam::hideMenu(double seconds) {
    kestrin::tweens().to(*menu_, seconds, {{"scale", 0}}, {.ease = ease::backIn});
}

/// Fans the buttons out towards the middle of the screen, where there is room for them.
void GroundTeam::updateMenu() {
    // The middle of the screen in map coordinates, so that it can be compared with the team's own
    // position.
    const Point middle = Point{mapRoom->mainWidth, mapRoom->mainHeight} * 0.5 - mapRoom->position();
    double degrees = ostrel::point_direction(middle.x, middle.y, x(), y()) - degreesBetweenButtons;
    for (const MenuButton& button : buttons_) {
        const double angle = toRadians(degrees);
        // The negative radius turns the fan round to face the middle. For a team straight to the
        // right of it the angles are -45, 0 and 45, and the second button lands at (-60, 0), to
        // the team's left.
        part(*menu_, button.name)->setPosition(Point{std::cos(angle), std::sin(angle)} * -menuRadius);
        degrees += degreesBetweenButtons;
    }
}

void GroundTeam::followTerrain() {
    const TerrainCell* cell = currentTerrain.get();
    if (!cell)
        return;
    // A standing team has no tween to slow down, but it can still be shown as on fire below.
    if (unitTween)
        unitTween->setTimeScale(terrainSpeed(type, state, *cell));
    if (cell->isBurning())
        showIcon(IconFrame::OnFire);
}

} // namespace kestrin
