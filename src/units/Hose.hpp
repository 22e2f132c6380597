#pragma once

#include "game/map/CellRef.hpp"
#include "runtime/display/Container.hpp"
#include "runtime/tween/Tween.hpp"

namespace kestrin {

class Clip;
class MapRoom;
class PolylinePath;
class Shape;

/// A hose team's hose: the cells that it covers, and its picture in the units layer.
class Hose : public Container {
public:
    Hose(Unit& team, MapRoom& room);

    /// Sizes the picture for a level, whose map scale may be new, and clears whatever is left of the last one.
    void reset();
    /// Clears the picture at once, even one that is still fading.
    void stopFading();

    /// Covers a cell that the team has reached, `along` pixels from the source. False when it is covered already.
    bool layOn(TerrainCell& cell, double along);
    /// Frees a cell that the team has wound back to, and every cell farther out. False when no hose lay on it.
    bool removeFromHoseArray(TerrainCell& cell, double along);
    /// Takes in the whole hose, even one that is burning. A burnt one frees its cells at once, while its picture loses
    /// its tint and goes on fading as it burns.
    void resetHose();
    /// Lets the picture glow, char and fade. The cells stay covered until `resetHose`.
    void burn();

    /// Shows the reel at the start of the hose.
    void showReelAt(Point source);
    /// Draws the hose along the part of the path that the team has passed, with a ring at each of `couplings`.
    void draw(const PolylinePath& path, const std::vector<Point>& couplings, double gap);

private:
    struct Covered {
        CellRef cell;
        double along;
    };

    double scaledUp(double length) const;
    void drawPoints(const std::vector<Point>& couplings);
    void clearPicture();
    bool isBurning() const { return burning_ && burning_->isActive(); }

    Unit& team_;
    MapRoom& room_;
    std::shared_ptr<Shape> lines_;
    std::shared_ptr<Clip> rewindHoseIcon_;
    /// In the order laid.
    std::vector<Covered> hoseArray_;
    TweenHandle burning_;
};

} // namespace kestrin
