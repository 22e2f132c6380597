/*
 * Moves a clip through its frames, by number or by label; a label is first turned into a number
 * and then takes the same path.
 */
#include "runtime/display/Clip.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

void frame(TrackBuilder& builder, const Value& settings) {
    auto* clip = builder.targetAs<Clip>();
    if (!clip)
        return;
    const double start = clip->currentFrame();
    builder.addTrack("frame", [clip, start, end = numberOr(settings, start)](const Phase& phase) {
        // Going from frame 1 to 4, a ratio of 0.4 gives 2.2 and shows frame 2.
        clip->gotoAndStop(roundToInt(std::lerp(start, end, phase.ratio)));
    });
}

void frameLabel(TrackBuilder& builder, const Value& settings) {
    auto* clip = builder.targetAs<Clip>();
    if (!clip)
        return;
    const int start = clip->currentFrame();
    // The label is looked up by jumping to it, reading the frame number and jumping back. An
    // unknown label adds no track.
    if (!clip->gotoAndStop(settings.toText()))
        return;
    const int end = clip->currentFrame();
    clip->gotoAndStop(start);
    frame(builder, end);
}

} // namespace kestrin::plugins
