#include "runtime/core/Geometry.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

#include <algorithm>

namespace kestrin::plugins {

namespace {

/// Friction is the part of the velocity that is lost in each thirtieth of a second.
double decayRate(const Value& friction) {
    return -30 * std::log1p(-std::clamp(numberOr(friction, 0), 0.0, 0.999999));
}

/// The way is a closed formula of the time, so it is the same at any frame rate and can be run backwards.
void addMotion(TrackBuilder& builder, const std::string& field, double velocity, double acceleration, double decay) {
    builder.addFormula(field, [=](double start, const Phase& phase) {
        const double time = phase.seconds;
        if (decay < 1e-6)
            return start + velocity * time + acceleration * time * time / 2;
        const double finalVelocity = acceleration / decay;
        return start + finalVelocity * time - (velocity - finalVelocity) * std::expm1(-decay * time) / decay;
    });
}

Point polar(double length, double degrees) {
    return Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * length;
}

} // namespace

void physics2D(TrackBuilder& builder, const Value& settings) {
    const auto given = [&](std::string_view key, double fallback = 0) { return numberOr(settings.get(key), fallback); };
    const Point velocity = polar(given("velocity"), given("angle"));
    const Point acceleration =
        polar(given("acceleration"), given("accelerationAngle", given("angle"))) + Point{0, given("gravity")};
    const double decay = decayRate(settings.get("friction"));
    addMotion(builder, "x", velocity.x, acceleration.x, decay);
    addMotion(builder, "y", velocity.y, acceleration.y, decay);
}

void physicsProps(TrackBuilder& builder, const Value& settings) {
    for (const auto& [field, motion] : settings.map()) {
        addMotion(builder, field, numberOr(motion.get("velocity"), 0), numberOr(motion.get("acceleration"), 0),
                  decayRate(motion.get("friction")));
    }
}

} // namespace kestrin::plugins
