/*
 * Moves a clip and its rulers, if it has them, as one. Jumps and glides both end in moveTo, which
 * rounds the target down and records it before the tween begins, so restingPosition() can be ahead
 * of position().
 */
#include "ui/editor/Marker.hpp"

#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/Controls.hpp"

namespace kestrin {

Marker::Marker(Container& editor, const Look& look) : clip(controls::make<Clip>(look.libraryID, look.name)) {
    clip->setVisible(false);
    clip->setBlendMode(look.blendMode);
    if (look.glow) {
        clip->setFilters(
            {GlowFilter{.color = *look.glow, .blurX = 3, .blurY = 3, .strength = 1, .alpha = 0.5, .inner = true},
             DropShadowFilter{.blurX = 5, .blurY = 5, .distance = 2, .alpha = 0.9}});
    }
    editor.addChild(clip);
    if (!look.rulerColor.empty()) {
        // setTexts relies on this order: x first, then y.
        rulers_.push_back(std::make_unique<Ruler>(editor, Axis::X, look.name + "_tablet_x", look.rulerColor));
        rulers_.push_back(std::make_unique<Ruler>(editor, Axis::Y, look.name + "_tablet_y", look.rulerColor));
    }
}

// Needs a marker with rulers; without them at() throws.
void Marker::setTexts(std::string forX, std::string forY) {
    rulers_.at(0)->setText(std::move(forX));
    rulers_.at(1)->setText(std::move(forY));
}

void Marker::jumpTo(Point point) {
    moveTo(point, 0);
}

// Only the clip is shown here; rulers that hide() has faded out come back through showRulers().
void Marker::glideTo(Point point) {
    clip->setVisible(true);
    moveTo(point, glideSeconds);
}

void Marker::moveTo(Point point, double seconds) {
    // (12.7, -3.2) comes to rest at (12, -4).
    rest_ = point = roundedDown(point);
    tweens().to(*clip, seconds, {{"x", point.x}, {"y", point.y}}, {.ease = ease::quadInOut});
    for (const auto& ruler : rulers_)
        ruler->moveTo(point, seconds);
}

void Marker::showRulers(double seconds) {
    for (const auto& ruler : rulers_)
        ruler->fadeTo(1, seconds);
}

void Marker::hide() {
    clip->setVisible(false);
    for (const auto& ruler : rulers_)
        ruler->fadeTo(0);
}

} // namespace kestrin
