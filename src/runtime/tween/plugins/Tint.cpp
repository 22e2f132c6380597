#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/plugins/MixColors.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

void tint(TrackBuilder& builder, const Value& settings) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object)
        return;
    const Tint end = settings.isNull() ? Tint{} : Tint{toColor(settings.toNumber()), 1};
    builder.addTrack("tint", [object, start = object->tint(), end](const Phase& phase) {
        const double ratio = std::clamp(phase.ratio, 0.0, 1.0);
        const double amount = std::lerp(start.amount, end.amount, ratio);
        // Each colour counts as far as it shows, so a tint that comes or goes keeps its hue.
        object->setTint(amount > 0 ? Tint{mixColors(start.color, end.color, end.amount * ratio / amount), amount}
                                   : Tint{});
    });
}

} // namespace kestrin::plugins
