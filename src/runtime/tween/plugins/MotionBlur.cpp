/*
 * Blurs a moving display object along its way, by comparing its position and time with those of
 * the previous update. The track's closure carries both between updates, and at either end of the
 * run it restores the blur found when the track was built.
 */
#include "runtime/tween/plugins/FilterSlot.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

void motionBlur(TrackBuilder& builder, const Value& settings) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object || !settings.toBool())
        return;
    // At strength 1 the smear is as long as the way covered in a sixtieth of a second.
    const double exposure = numberOr(settings.get("strength"), 1) / 60;
    const int quality = toInt(numberOr(settings.get("quality"), 1));
    const FilterSlot<BlurFilter> slot(*object);

    builder.addTrack("blurFilter", [=, atRest = slot.get(), lastPosition = object->position(),
                                    lastSeconds = 0.0](const Phase& phase) mutable {
        const Point way = object->position() - std::exchange(lastPosition, object->position());
        const double seconds = phase.seconds - std::exchange(lastSeconds, phase.seconds);
        if (phase.fraction == 0 || phase.fraction == 1) {
            // With no time passed the last blur stays, which also avoids dividing by 0.
            slot.set(atRest);
        } else if (seconds != 0) {
            // At strength 1, 30 units covered in 0.05 seconds give a blur of 10. Running backwards
            // makes the seconds negative, hence the absolute values.
            const Point smear = way * (exposure / seconds);
            slot.set(BlurFilter{std::abs(smear.x), std::abs(smear.y), quality});
        }
    });
}

} // namespace kestrin::plugins
