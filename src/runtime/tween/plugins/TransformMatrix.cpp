#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

namespace {

/// A matrix as the length and direction of its two axes, in which form it turns without shrinking on the way.
struct Axes {
    double scaleX;
    double scaleY;
    /// Degrees, clockwise, by which the y axis is turned; `skewY` turns the x axis. Equal skews are a rotation.
    double skewX;
    double skewY;
};

Axes axesOf(const Matrix& matrix) {
    // A mirrored matrix counts as a negative horizontal scale rather than as a skew of half a turn.
    const double sign = matrix.a * matrix.d - matrix.b * matrix.c < 0 ? -1 : 1;
    return {sign * std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d),
            toDegrees(std::atan2(-matrix.c, matrix.d)), toDegrees(std::atan2(sign * matrix.b, sign * matrix.a))};
}

Axes endAxes(const Matrix& matrix, const Value& settings) {
    const auto given = [&](std::string_view key, double fallback) { return numberOr(settings.get(key), fallback); };
    const Axes axes = axesOf({given("a", matrix.a), given("b", matrix.b), given("c", matrix.c), given("d", matrix.d)});
    const double turn = given("rotation", axes.skewY) - axes.skewY;
    return {given("scaleX", given("scale", axes.scaleX)), given("scaleY", given("scale", axes.scaleY)),
            given("skewX", axes.skewX) + turn, given("skewY", axes.skewY) + turn};
}

} // namespace

void transformMatrix(TrackBuilder& builder, const Value& settings) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object)
        return;
    builder.addField("x", settings.find("tx") ? settings.get("tx") : settings.get("x"));
    builder.addField("y", settings.find("ty") ? settings.get("ty") : settings.get("y"));

    const Axes start = axesOf(object->matrix());
    builder.addTrack("transformMatrix", [=, end = endAxes(object->matrix(), settings)](const Phase& phase) {
        const auto now = [&](double Axes::*part) { return std::lerp(start.*part, end.*part, phase.ratio); };
        const double scaleX = now(&Axes::scaleX);
        const double scaleY = now(&Axes::scaleY);
        const double skewX = toRadians(now(&Axes::skewX));
        const double skewY = toRadians(now(&Axes::skewY));
        object->setMatrix({scaleX * std::cos(skewY), scaleX * std::sin(skewY), -scaleY * std::sin(skewX),
                           scaleY * std::cos(skewX), object->x(), object->y()});
    });
}

} // namespace kestrin::plugins
