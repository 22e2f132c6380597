/*
 * Slides a tablet along one edge of the stage and steps it away when the pointer touches it.
 * moveTo sets only the coordinate along the edge and stepFromEdge only the distance from it, so a
 * ruler can dodge while it follows its marker. A roll-over starts a check on each frame, which
 * ends itself once the pointer has left the edge.
 */
#include "ui/editor/Ruler.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/Controls.hpp"

namespace kestrin {

namespace {

// Distances from the edge of the stage.
constexpr double resting = 10;
constexpr double dodging = 60;

} // namespace

Ruler::Ruler(Container& editor, Axis axis, std::string name, std::string color)
    : axis_(axis), tf(controls::text("nubo_node_xy", "0", {2, 0})) {
    tf->_multiline = true;
    tablet_ = controls::around(controls::tablet(std::move(name), std::move(color), 5), tf);
    tablet_->setPosition(axis == Axis::X ? Point{0, resting} : Point{resting, 0});
    tablet_->setFilters({DropShadowFilter{.blurX = 5, .blurY = 5, .distance = 1, .alpha = 0.5},
                         GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 1, .alpha = 0.5, .inner = true}});
    tablet_->on(Mouse::RollOver).connect(this, &Ruler::ROLL_OVER_tablet);
    editor.addChild(tablet_);
}

void Ruler::setText(std::string html) {
    // The crosshair sets its texts on every pointer move, so unchanged ones are not laid out
    // again.
    if (html != tf->_content)
        tf->updateContent(std::move(html));
}

void Ruler::moveTo(Point point, double seconds) {
    // Half the size is taken off to centre the tablet: 40 wide at x 100, it starts at 80.
    const Point corner = point - Point{tablet_->width(), tablet_->height()} * 0.5;
    const bool isX = axis_ == Axis::X;
    tweens().to(*tablet_, seconds, {{isX ? "x" : "y", std::floor(isX ? corner.x : corner.y)}},
                {.ease = ease::quadInOut});
}

void Ruler::fadeTo(double alpha, double seconds) {
    tweens().to(*tablet_, seconds, {{"autoAlpha", alpha}}, {.ease = ease::quadInOut});
}

void Ruler::ROLL_OVER_tablet() {
    stepFromEdge(dodging);
    ostrel::stage->enterFrame.connect(this, &Ruler::ENTER_FRAME_tablet);
}

void Ruler::ENTER_FRAME_tablet() {
    const Point pointer = ostrel::stage->pointer;
    // The ruler for x lies along the top, so y tells how far the pointer is from its edge. The
    // tablet's own roll-out would not do, since it moves out from under the pointer by itself.
    if ((axis_ == Axis::X ? pointer.y : pointer.x) > dodging) {
        ostrel::stage->enterFrame.disconnect(this);
        stepFromEdge(resting);
    }
}

void Ruler::stepFromEdge(double distance) {
    tweens().to(*tablet_, 0.5, {{axis_ == Axis::X ? "y" : "x", distance}});
}

} // namespace kestrin
