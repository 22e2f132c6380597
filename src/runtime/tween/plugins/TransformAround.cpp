#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

namespace {

/// Animates the settings as ordinary properties, then shifts the object so that the pivot, a point of its own space,
/// stays where it was in the parent's. Here "x" and "y" say where the pivot goes.
void transformAround(TrackBuilder& builder, DisplayObject& object, Point pivot, Value settings) {
    const Point start = object.matrix().apply(pivot);
    const Point end{numberOr(settings.get("x"), start.x), numberOr(settings.get("y"), start.y)};
    for (const auto* key : {"x", "y", "point"})
        settings.erase(key);
    builder.addProperties(settings.map());

    const auto drift = [=, &object](const Phase& phase) {
        return object.matrix().apply(pivot) - (start + (end - start) * phase.ratio);
    };
    builder.addTrack("x", [=, &object](const Phase& phase) { object.setX(object.x() - drift(phase).x); });
    builder.addTrack("y", [=, &object](const Phase& phase) { object.setY(object.y() - drift(phase).y); });
}

} // namespace

void transformAroundCenter(TrackBuilder& builder, const Value& settings) {
    if (auto* object = builder.targetAs<DisplayObject>())
        transformAround(builder, *object, object->localBounds().centre(), settings);
}

void transformAroundPoint(TrackBuilder& builder, const Value& settings) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object)
        return;
    const Value& point = settings.get("point");
    const Point inParent{numberOr(point.get("x"), object->x()), numberOr(point.get("y"), object->y())};
    // An object at scale 0 has collapsed into its origin.
    const auto toLocal = object->matrix().inverted();
    transformAround(builder, *object, toLocal ? toLocal->apply(inParent) : Point{}, settings);
}

} // namespace kestrin::plugins
