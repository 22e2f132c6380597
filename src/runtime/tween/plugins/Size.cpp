/*
 * Animates width and height together. A Sizable target receives both in one call of the chosen
 * operation at each update; another target has them animated as two plain fields.
 */
#include "runtime/tween/Sizable.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

#include <cmath>

namespace kestrin::plugins {

namespace {

void resize(TrackBuilder& builder, const Value& settings, void (Sizable::*operation)(double, double)) {
    auto* sizable = builder.targetAs<Sizable>();
    if (!sizable) {
        builder.addField("width", settings.get("width"));
        builder.addField("height", settings.get("height"));
        return;
    }
    // Makes a closure that keeps its own start and end, since the track outlives this call. A
    // width of 100 going to 200 gives 125 at a ratio of 0.25, and a side without a setting keeps
    // its start.
    const auto side = [&](std::string_view field) {
        const double start = numberOr(builder.target().getField(field).value_or(0), 0);
        return
            [start, end = numberOr(settings.get(field), start)](double ratio) { return std::lerp(start, end, ratio); };
    };
    builder.addTrack("size", [=, width = side("width"), height = side("height")](const Phase& phase) {
        (sizable->*operation)(width(phase.ratio), height(phase.ratio));
    });
}

} // namespace

void setSize(TrackBuilder& builder, const Value& settings) {
    resize(builder, settings, &Sizable::setSize);
}

void setActualSize(TrackBuilder& builder, const Value& settings) {
    resize(builder, settings, &Sizable::setActualSize);
}

} // namespace kestrin::plugins
