#pragma once

#include "runtime/core/Timer.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/tween/Tween.hpp"

namespace kestrin {

class MapRoom;
struct TerrainCell;

/// The layer of smoke: a pool of puffs, drawn as circles twenty times a second.
class Smoke : public Clip {
public:
    explicit Smoke(const MapRoom& room);

    /// May start a puff over a cell that has just caught fire.
    void createNewSmoke(const TerrainCell& cell, int numTreesOnFire, double windPower);
    void clear();
    void BlitSmoke();

    /// Stands still while the map or a path is dragged.
    Timer timerUpdateMap{50};

private:
    /// Its look follows from its age, so it costs nothing between two drawings.
    struct Puff {
        TweenHandle life;
        Point start;
        /// How far the wind takes it in its whole life.
        Point drift;
        Color color = 0;
        double fullRadius = 0;
        double fullAlpha = 0;
    };

    void draw(const Puff& puff);

    const MapRoom& room_;
    double plainRadius_;
    std::array<Puff, 50> smokeArray_;
    std::size_t smokeNum_ = 0;
};

} // namespace kestrin
