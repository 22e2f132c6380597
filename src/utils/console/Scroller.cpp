/*
 * Links a draggable scrubber to the offset of a LogView through percent_. While the scrubber is
 * held, its position sets percent_; otherwise percent_ sets where the scrubber glides. The text
 * follows percent_ in both cases, one step a frame, until onFrame finds both at rest and
 * disconnects itself.
 */
#include "utils/console/Scroller.hpp"

#include "runtime/display/Clip.hpp"
#include "runtime/display/Stage.hpp"
#include "utils/console/LogView.hpp"

namespace kestrin {

namespace {

/// One frame's step of a glide that is all but over after a second.
double glide(double from, double to) {
    // From 0 to 100 the steps give 12, then 22.56, and so on. Without the jump over the last half
    // unit the value would only creep closer, and the exact comparisons in onFrame rely on its
    // arrival.
    return std::abs(to - from) < 0.5 ? to : from + (to - from) * 0.12;
}

} // namespace

Scroller::Scroller(Clip& bar, Clip& scrubber, double trackLength, LogView& target)
    : bar_(bar), scrubber_(scrubber), trackLength_(trackLength), target_(target) {
    bar_.setVisible(false);
    scrubber_.setPosition({0, topOfTravel()});
    scrubber_.on(Mouse::Down).connect(this, &Scroller::onPress);
}

double Scroller::travel() const {
    // At least 1, because onFrame divides by it and a scrubber may be as tall as its track.
    return std::max(1.0, trackLength_ - scrubber_.height());
}

double Scroller::topOfTravel() const {
    return scrubber_.height() / 2;
}

void Scroller::setPercent(double percent) {
    percent_ = percent;
    bar_.setVisible(target_.overflow() > 0);
    Stage::current().enterFrame.connect(this, &Scroller::onFrame);
}

void Scroller::onPress() {
    isPressed_ = true;
    Stage& stage = Stage::current();
    stage.startDrag(scrubber_, Rect{0, topOfTravel(), 0, travel()});
    // Listens on the stage, since the pointer may have left the scrubber when the button comes up.
    stage.on(Mouse::Up).connect(this, &Scroller::onRelease);
    stage.enterFrame.connect(this, &Scroller::onFrame);
}

void Scroller::onRelease() {
    // Runs while isPressed_ is still true, to take the scrubber's last position into percent_.
    // Otherwise it would glide back to an older one.
    onFrame();
    isPressed_ = false;
    Stage::current().stopDrag();
    Stage::current().on(Mouse::Up).disconnect(this);
}

void Scroller::onFrame() {
    if (isPressed_)
        percent_ = 1 - (scrubber_.y() - topOfTravel()) / travel();
    const double scrubberY = (1 - percent_) * travel() + topOfTravel();
    const double offset = (1 - percent_) * target_.overflow();
    if (!isPressed_)
        scrubber_.setY(glide(scrubber_.y(), scrubberY));
    target_.setOffset(glide(target_.offset(), offset));
    if (!isPressed_ && scrubber_.y() == scrubberY && target_.offset() == offset)
        Stage::current().enterFrame.disconnect(this);
}

} // namespace kestrin
