/*
 * Takes the bomber from the drawn line through its flight. A press begins the line and the release
 * either launches or clears it. The launch adds a straight approach and exit to the line and plays
 * the three legs as one timeline, with a second one beside it for the looks. Water falls on the
 * drawn leg, and the end of the exit restarts the recharge countdown.
 */
#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Bomber.hpp"
#include "units/Disc.hpp"
#include "units/Water.hpp"

namespace kestrin {

namespace {

constexpr Water bomberWater{.waterIntensity = 1, .overlap = Water::Overlap::Ignored};
constexpr double waterEvaporationTime = 10;
// A line with three points or fewer is cleared on release, and the bomber stays ready and selected
// for another try.
constexpr std::size_t fewestPoints = 4;

// Lengths at map scale 1.
constexpr double bomberDistance = 160;
constexpr double approachDistance = 150;
constexpr double exitDistance = 200;

} // namespace

void Bomber::onMouseDownStage() {
    if (ostrel::isBurnOut)
        return;
    setPosition(pointerOnMap());
    beginDrag();
}

/// Only the drawn line has a limit, not the approach or the exit.
bool Bomber::hasReachedLimit(const PolylinePath& route) const {
    return &route == linePath.get() && route.length() > scaled(bomberDistance);
}

void Bomber::onMouseUpStage() {
    if (!ostrel::isBurnOut && linePath->points().size() >= fewestPoints) {
        launch();
    } else {
        showEndPoint(false);
        clearDots();
    }
    endDrag();
}

void Bomber::launch() {
    // The map is given up before the flight, so that a press during it cannot begin a new line.
    isReady_ = false;
    claimMap(false);
    // The order matters. Each plan moves the plane along the drawn line to read its heading, the
    // exit to progress 1 and the approach to 0. Planned the other way round, the line would be
    // left at its end and its tween to 1 would have nothing to run through.
    const auto linePathOut = planExit();
    const auto linePathIn = planApproach();
    for (const auto& leg : {linePathOut, linePathIn})
        leg->addFollower(*this, PolylinePath::Heading::AlongPath);

    // Here `speed` is seconds per point, so a higher value flies slower: 10 points at 0.4 take 4
    // seconds.
    const auto secondsFor = [this](const PolylinePath& leg) { return speed * double(leg.points().size()); };
    const auto flight = kestrin::tweens().timeline();
    // The drawn leg alone calls updateUnit, which keeps the approach and the exit dry.
    flight->to(*linePathIn, secondsFor(*linePathIn), {{"progress", 1}}, {.ease = ease::linear})
        .to(*linePath, secondsFor(*linePath), {{"progress", 1}},
            {.ease = ease::linear,
             .owner = this,
             .onUpdate = [this] { updateUnit(); },
             .onComplete = [this] { arrivedAtDestination(); }})
        .to(*linePathOut, secondsFor(*linePathOut), {{"progress", 1}},
            {.ease = ease::linear, .owner = this, .onComplete = [this] { resetBomberTimer(); }});
    unitTween = flight;

    // Uses the same three durations as the flight, so that each change of looks spans one leg. The
    // cubic ease keeps the load large for long: halfway along the line its scale is still 0.875.
    const auto looks = kestrin::tweens().timeline();
    looks->to(*this, secondsFor(*linePathIn), {{"autoAlpha", 1}}, {.ease = ease::linear})
        .to(*waterDrop_, secondsFor(*linePath), {{"scale", 0}}, {.ease = ease::cubicIn})
        .to(*this, secondsFor(*linePathOut), {{"autoAlpha", 0}}, {.ease = ease::linear});
    looks_ = looks;

    dispatchNuboEvent("effectPlay:Waterbomber music:UNIT_ON");
}

std::shared_ptr<PolylinePath> Bomber::planApproach() {
    const Point start = linePath->points().front();
    auto leg = std::make_shared<PolylinePath>();
    // With a line starting at (300, 100) and heading right, the approach begins at (150, 100) at
    // map scale 1.
    calculatePoints(start - headingAt(0) * scaled(approachDistance), start, *leg);
    // Makes the approach end exactly where the drawn line begins, so the plane does not jump
    // between the legs.
    leg->addPoint(start);
    return leg;
}

std::shared_ptr<PolylinePath> Bomber::planExit() {
    const Point end = endPoint->position();
    auto leg = std::make_shared<PolylinePath>(std::vector{end});
    calculatePoints(end, end + headingAt(1) * scaled(exitDistance), *leg);
    return leg;
}

/// Puts the plane on the drawn line, and gives its direction there as a vector of length 1.
Point Bomber::headingAt(double progress) {
    linePath->setProgress(progress);
    return {std::cos(toRadians(rotation())), std::sin(toRadians(rotation()))};
}

void Bomber::updateUnitOnNewTerrain() {
    if (isFollowingPath())
        dropWater();
}

void Bomber::arrivedAtDestination() {
    Unit::arrivedAtDestination();
    dispatchNuboEvent("music:UNIT_OFF");
    dispatchNuboEvent(_bomberCompleteEvent);
}

void Bomber::dropWater() {
    // The radius is half the load's present width, so the wetted area shrinks along the line as
    // the load empties.
    const Disc area(mapRoom->terrain, position(), Disc::Centre::Nearest, scaled(waterDrop_->width()) / 2);
    bomberWater.drop(*mapRoom, area, waterEvaporationTime);
}

} // namespace kestrin
