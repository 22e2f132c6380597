/*
 * Keeps two records of a hose in step: the mark on each covered cell, and a list of those cells
 * with their distance from the source. layOn appends as the team walks out, removeFromHoseArray
 * takes entries off the end as it walks back, and resetHose clears the rest. The picture is
 * separate and may outlive the cells, since a burnt hose goes on fading after they are freed.
 */
#include "units/Hose.hpp"

#include "game/MapRoom.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/tween/PolylinePath.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "utils/Library.hpp"

namespace kestrin {

namespace {

constexpr Color hoseColor = 0x0000FF;
constexpr Color waterColor = 0x00CCFF;

} // namespace

Hose::Hose(Unit& team, MapRoom& room)
    : team_(team), room_(room), lines_(addNew<Shape>()), rewindHoseIcon_(Library::getAsset("RewindHoseIcon")) {
    addChild(rewindHoseIcon_);
    // The picture must not catch presses meant for the units or the map beneath it.
    mouseEnabled = mouseChildren = false;
}

void Hose::reset() {
    stopFading();
    const double blur = 2 * room_.mapScale;
    lines_->setFilters({GlowFilter{.color = waterColor, .blurX = blur, .blurY = blur, .strength = 3, .inner = true}});
    rewindHoseIcon_->setScale(room_.mapScale);
}

bool Hose::layOn(TerrainCell& cell, double along) {
    // A cell that the path touches twice is entered once, at its first distance.
    if (cell.unitWithHose == &team_)
        return false;
    cell.unitWithHose = &team_;
    hoseArray_.push_back({room_.terrain.ref(&cell), along});
    return true;
}

bool Hose::removeFromHoseArray(TerrainCell& cell, double along) {
    const bool wasCovered = std::exchange(cell.unitWithHose, nullptr) != nullptr;
    // The way back can miss a cell whose corner the way out just touched; left covered, it would still burn the hose.
    for (; !hoseArray_.empty() && hoseArray_.back().along > along; hoseArray_.pop_back()) {
        if (TerrainCell* passed = hoseArray_.back().cell.get(); passed && passed->unitWithHose == &team_)
            passed->unitWithHose = nullptr;
    }
    return wasCovered;
}

void Hose::resetHose() {
    // The list is emptied before the loop, so a second call finds nothing to free.
    for (const Covered& covered : std::exchange(hoseArray_, {})) {
        TerrainCell* cell = covered.cell.get();
        // The cell may be gone, freed already, or covered by another team's hose since; its mark
        // is then not ours to clear.
        if (!cell || cell->unitWithHose != &team_)
            continue;
        cell->unitWithHose = nullptr;
        cell->typeOverride = Look::Own;
        room_.BlitIt(*cell, cell->isDamaged() ? Look::Own : Look::Blank, true);
    }
    if (!isBurning()) {
        clearPicture();
        return;
    }
    // The fire's own fade goes on, but a tint that it has yet to reach would bring the char back.
    rewindHoseIcon_->setVisible(false);
    tweens().killTweensOf(*lines_);
    tweens().to(*lines_, 0.5, {{"tint", nullptr}});
}

void Hose::burn() {
    const auto timeline = tweens().timeline();
    // Two seconds of tint on the lines, then five of alpha on the whole container, so that the
    // reel fades along with the hose. The picture is cleared at the end, which also restores the
    // alpha for the next hose.
    timeline->to(*lines_, 1, {{"tint", 0xFF0000}})
        .to(*lines_, 1, {{"tint", 0x000000}})
        .to(*this, 5, {{"alpha", 0}}, {.onComplete = [this] { clearPicture(); }});
    burning_ = timeline;
}

void Hose::stopFading() {
    // The timeline is killed before the picture is cleared, or it would go on changing the tint
    // and alpha just restored.
    if (burning_)
        burning_->kill();
    tweens().killTweensOf(*lines_);
    clearPicture();
}

void Hose::clearPicture() {
    lines_->graphics().clear();
    lines_->setTint({});
    rewindHoseIcon_->setVisible(false);
    setAlpha(1);
}

void Hose::showReelAt(Point source) {
    // A new hose takes over the picture from a burnt one that has yet to fade.
    if (isBurning())
        stopFading();
    rewindHoseIcon_->setPosition(source);
    rewindHoseIcon_->setVisible(true);
}

void Hose::draw(const PolylinePath& path, const std::vector<Point>& couplings, double gap) {
    if (isBurning())
        stopFading();
    Graphics& pen = lines_->graphics();
    pen.clear();
    pen.lineStyle(scaledUp(6), hoseColor, 1, true);
    pen.moveTo(path.pointAt(0));
    // Samples the path at each gap short of the team. On a path of 100 at progress 0.5, a gap of
    // 20 gives points at 0, 20 and 40. The gap must be above zero, or the loop would not end.
    for (double along = gap; along < path.progress() * path.length(); along += gap)
        pen.lineTo(path.pointAt(along / path.length()));
    drawPoints(couplings);
}

void Hose::drawPoints(const std::vector<Point>& couplings) {
    if (couplings.empty())
        return;
    Graphics& pen = lines_->graphics();
    for (std::size_t index = 0; index < couplings.size(); ++index)
        pen.drawCircle(couplings[index], scaledUp(index == 0 ? 7 : 3));
    // The first coupling, at the source, gets a water-coloured ring on top of its larger one, so
    // it must be drawn last.
    pen.lineStyle(scaledUp(6), waterColor);
    pen.drawCircle(couplings.front(), scaledUp(3));
}

/// A length at map scale 1 in whole map pixels.
double Hose::scaledUp(double length) const {
    // Rounding up keeps thin lines visible on small maps: at half the plain cell size, 3 becomes
    // 1.5 and is drawn as 2.
    return std::ceil(length * room_.blitSize / TerrainGrid::plainCellSide);
}

} // namespace kestrin
