/*
 * Fades a display object from its present alpha, leaving it where it is when the setting is no
 * number.
 */
#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

void autoAlpha(TrackBuilder& builder, const Value& settings) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object)
        return;
    const double start = object->alpha();
    // An ease may undershoot, so the result is held at 0 or more; nothing caps it above.
    builder.addTrack("alpha", [object, start, end = numberOr(settings, start)](const Phase& phase) {
        object->setAutoAlpha(std::max(std::lerp(start, end, phase.ratio), 0.0));
    });
}

} // namespace kestrin::plugins
