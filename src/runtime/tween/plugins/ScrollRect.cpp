/*
 * Animates a display object's scroll window, with all four numbers in one track. Those that the
 * settings leave out stay at their start.
 */
#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

void scrollRect(TrackBuilder& builder, const Value& settings) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object)
        return;
    // Without a window yet, start from the one that leaves the content where it is.
    const Rect content = object->localBounds();
    // Content reaching from 10 to 110 across and from 20 to 70 down starts with a window at 0, 0
    // that is 110 wide and 70 high.
    const Rect start = object->scrollRect().value_or(Rect{0, 0, content.right(), content.bottom()});
    const Rect end{numberOr(settings.get("x"), start.x), numberOr(settings.get("y"), start.y),
                   numberOr(settings.get("width"), start.width), numberOr(settings.get("height"), start.height)};
    builder.addTrack("scrollRect", [=](const Phase& phase) {
        const auto now = [&](double Rect::*side) { return std::lerp(start.*side, end.*side, phase.ratio); };
        object->setScrollRect(Rect{now(&Rect::x), now(&Rect::y), now(&Rect::width), now(&Rect::height)});
    });
}

} // namespace kestrin::plugins
