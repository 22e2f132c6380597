#include "game/MapRoom.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "units/Disc.hpp"
#include "units/Hose.hpp"
#include "units/Hoser.hpp"

namespace kestrin {

namespace {

/// In map pixels, whatever the map scale.
constexpr double retreatDistance = 15;
constexpr double retreatSeconds = 0.5;

} // namespace

void Hoser::checkToSeeIfFireIsClose() {
    // This runs in real time, so also under the pause menu and in the middle of a drag.
    if (!isConnectedToWaterSource() || isBackingUp() || mapRoom->isPaused())
        return;
    if (Disc(mapRoom->terrain, position(), Disc::Centre::Nearest, retreatDistance).hasFire()) {
        backUp(BackUp::ForAMoment);
        if (isBackingUp())
            showIcon(IconFrame::Retreating);
    }
}

void Hoser::onClickBackupButton() {
    if (isConnectedToWaterSource())
        backUp(BackUp::ToTheSource);
}

void Hoser::backUp(BackUp howFar) {
    cancelBackUp();
    resetHoserIfStillSpraying();
    if (!isConnectedToWaterSource())
        return;
    if (linePath->length() > 0) {
        travel(travelTime());
        unitTween->setProgress(1);
        unitTween->reverse();
    }
    if (TerrainCell* cell = currentTerrain.get())
        hoseLines_->removeFromHoseArray(*cell, linePath->length());
    sprayWater(waterRadiusWhenMoving);

    // A tween that runs backwards tells nobody when it arrives, so a timer ends the back-up.
    const double seconds = howFar == BackUp::ToTheSource ? travelTime() : retreatSeconds;
    unitTweenReverse_ = kestrin::tweens().wait(seconds, {.owner = this, .onComplete = [this] { doneBackingUp(); }});
}

void Hoser::doneBackingUp() {
    showIcon(IconFrame::Working);
    resetHoserIfStillSpraying();
}

void Hoser::cancelBackUp() {
    if (unitTweenReverse_)
        unitTweenReverse_->kill();
}

/// Stops the team where it is, with the laid hose as its path.
void Hoser::resetHoserIfStillSpraying() {
    const std::vector<Point> laid = getBackupPoints();
    replacePath(laid);
    hoseLines_->showReelAt(laid.empty() ? position() : laid.front());
    drawLine();
    arrivedAtDestination();
}

/// The laid hose: the points that the team has passed, and then the team itself.
std::vector<Point> Hoser::getBackupPoints() const {
    std::vector<Point> points = linePath->pointsPassed();
    if (!points.empty() && points.back() != position())
        points.push_back(position());
    return points;
}

} // namespace kestrin
