#include "runtime/tween/plugins/Plugins.hpp"

#include <algorithm>
#include <cmath>

namespace kestrin::plugins {

namespace {

constexpr double defaultResistance = 200;
constexpr double shortestThrow = 0.25;
constexpr double longestThrow = 10;

/// A field is given either its velocity alone or an object that holds it.
double velocityOf(const Value& motion) {
    return numberOr(motion.isMap() ? motion.get("velocity") : motion, 0);
}

} // namespace

double throwDuration(const Value& settings) {
    const double commonResistance = numberOr(settings.get("resistance"), defaultResistance);
    double seconds = shortestThrow;
    for (const auto& [field, motion] : settings.map()) {
        const double resistance = std::max(numberOr(motion.get("resistance"), commonResistance), 1e-9);
        if (field != "resistance")
            seconds = std::max(seconds, std::abs(velocityOf(motion)) / resistance);
    }
    return std::min(seconds, longestThrow);
}

void throwProps(TrackBuilder& builder, const Value& settings) {
    for (const auto& entry : settings.map()) {
        const Value& motion = entry.second;
        const double freeWay = velocityOf(motion) * builder.seconds() / 2;
        builder.addFormula(entry.first, [freeWay, motion](double start, const Phase& phase) {
            const double freeEnd = start + freeWay;
            const double belowMax = std::min(freeEnd, numberOr(motion.get("max"), freeEnd));
            const double end = std::max(belowMax, numberOr(motion.get("min"), belowMax));
            // Even braking, plus a pull to the limit that changes neither the first velocity nor the last.
            const double t = phase.fraction;
            return t == 1 ? end : start + freeWay * t * (2 - t) + (end - freeEnd) * t * t * (3 - 2 * t);
        });
    }
}

} // namespace kestrin::plugins
