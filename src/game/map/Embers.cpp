/*
 * Keeps a fixed ring of hidden clips and sends them flying in turn, each calling back when it
 * lands and then fading out.
 */
#include "game/map/Embers.hpp"

#include "runtime/tween/TweenEngine.hpp"
#include "utils/Library.hpp"

namespace kestrin {

Embers::Embers(Container& layer) {
    for (auto& ember : fireArray_) {
        ember = Library::getAsset("Fire");
        ember->setVisible(false);
        layer.addChild(ember);
    }
}

void Embers::fly(Point from, Point to, double scale, std::function<void()> onLanding) {
    fireNum_ = (fireNum_ + 1) % fireArray_.size();
    Clip& ember = *fireArray_[fireNum_];
    // Without this, the fade left from an earlier flight would go on hiding the ember during the
    // new one.
    tweens().killTweensOf(ember);
    ember.setPosition(from);
    ember.setAutoAlpha(1);
    ember.setScale(scale);
    tweens()
        .timeline()
        ->to(ember, 1, {{"x", to.x}, {"y", to.y}}, {.ease = ease::sineIn, .onComplete = std::move(onLanding)})
        .to(ember, 1, {{"autoAlpha", 0}});
}

void Embers::clear() {
    for (const auto& ember : fireArray_) {
        // Completing, not just killing, is what lets a pending landing still happen.
        tweens().killTweensOf(*ember, TweenEngine::Ending::Complete);
        // The end of a level has left some hanging in the air, with no tween to complete.
        ember->setVisible(false);
        ember->setX(-5);
    }
}

} // namespace kestrin
