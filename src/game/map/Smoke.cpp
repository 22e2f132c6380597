/*
 * Keeps a fixed pool of smoke puffs as a ring and redraws them on each tick of a timer.
 * createNewSmoke fills a slot and starts a tween that serves as the puff's clock; BlitSmoke wipes
 * the graphics and has draw work out place, size and opacity from that clock's progress. The timer
 * is not started here, so a new puff shows at the next tick or call of BlitSmoke.
 */
#include "game/map/Smoke.hpp"

#include "framework/ostrel.hpp"
#include "game/MapDetails.hpp"
#include "game/MapRoom.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "utils/Library.hpp"

namespace kestrin {

namespace {

// Repeated entries make the light greys likelier. The draw below goes up to index 10, so the table
// needs its 11 entries.
constexpr Color smokeColors[] = {0xCCCCCC, 0xCCCCCC, 0xCCCCCC, 0xAAAAAA, 0xAAAAAA, 0xAAAAAA,
                                 0x888888, 0x888888, 0x444444, 0x222222, 0x000000};

/// A puff swells for this share of its life, and of its way; then it shrinks.
constexpr double swelling = 0.25;

double smokinessOf(TerrainType type) {
    switch (type) {
    case TerrainType::Grass:
        return 0.3;
    case TerrainType::Bush:
        return 0.4;
    case TerrainType::Tree:
        return 0.8;
    case TerrainType::Building:
        return 1;
    default:
        return 0.5;
    }
}

} // namespace

Smoke::Smoke(const MapRoom& room) : room_(room), plainRadius_(Library::getAsset("Smoke")->width() / 2) {
    mouseEnabled = false;
    mouseChildren = false;
    setCacheAsBitmap(true);
    timerUpdateMap.ticked.connect(this, &Smoke::BlitSmoke);
}

void Smoke::createNewSmoke(const TerrainCell& cell, int numTreesOnFire, double windPower) {
    // Up to 599 burning trees nothing is thinned. At 1199 the factor is 0.5, which doubles the
    // random number, so a tree smokes with a chance of 0.4 instead of 0.8.
    const double thinning = std::min(1.0, 600.0 / (numTreesOnFire + 1));
    if (Random::current().next() / thinning >= smokinessOf(cell.type))
        return;
    // The ring moves on even if the slot turns out to be busy: that puff is dropped, and the next
    // call tries the following slot.
    smokeNum_ = (smokeNum_ + 1) % smokeArray_.size();
    Puff& puff = smokeArray_[smokeNum_];
    if (puff.life && puff.life->isActive())
        return;

    const MapDetails& level = *room_.levelDetails;
    puff.start = room_.terrain.positionOf(cell) + Point{2.5, 2.5};
    puff.color = smokeColors[toInt(ostrel::randomizeNumber(0, 10))];
    // Stamina scales both drift and lifetime, so it cancels out of the average speed: at 0.5 a
    // puff goes half as far in half the time.
    const double stamina = ostrel::randomizeNumber(4, 10) / 10;
    puff.drift = Point{level._windX, level._windY} * (500 * stamina * room_.mapScale);
    puff.fullRadius = ostrel::randomizeNumber(3, 6) * room_.mapScale * plainRadius_;
    puff.fullAlpha = ostrel::randomizeNumber(2, 5) / 10;
    puff.life = tweens().wait(20 * windPower * stamina);
}

void Smoke::clear() {
    for (Puff& puff : smokeArray_) {
        if (const auto life = std::exchange(puff.life, nullptr))
            life->kill();
    }
    // Redraws at once, since the last circles would otherwise stay on screen while the timer
    // stands still.
    BlitSmoke();
}

void Smoke::BlitSmoke() {
    graphics().clear();
    for (auto puff = smokeArray_.rbegin(); puff != smokeArray_.rend(); ++puff) {
        if (puff->life && puff->life->progress() < 1)
            draw(*puff);
    }
}

void Smoke::draw(const Puff& puff) {
    const double age = puff.life->progress();
    const bool isSwelling = age < swelling;
    // Both branches reach 1 at age 0.25, so the size does not jump there. Past it the size falls
    // evenly: at age 0.625 it is 0.375 / 0.75 = 0.5.
    const double size = isSwelling ? ease::sineIn(age / swelling) : (1 - age) / (1 - swelling);
    const double way = isSwelling ? size * swelling : age;
    const double alphaWhenTiny = isSwelling ? 0.1 : 0.5;

    graphics().beginFill(puff.color, std::lerp(alphaWhenTiny, puff.fullAlpha, size));
    graphics().drawCircle(puff.start + puff.drift * way, size * puff.fullRadius);
    graphics().endFill();
}

} // namespace kestrin
