/*
 * Turns fields that hold a quaternion, as a map of x, y, z and w, along the shortest arc between
 * two orientations. Start and end are brought to unit length once, when the track is built,
 * because the arc formula relies on it.
 */
#include "runtime/tween/plugins/Plugins.hpp"

#include <array>
#include <cmath>
#include <numeric>

namespace kestrin::plugins {

namespace {

using Quaternion = std::array<double, 4>;

double dot(const Quaternion& a, const Quaternion& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

Quaternion combine(const Quaternion& a, double weightOfA, const Quaternion& b, double weightOfB) {
    Quaternion sum{};
    for (std::size_t index = 0; index < sum.size(); ++index)
        sum[index] = a[index] * weightOfA + b[index] * weightOfB;
    return sum;
}

/// Of unit length; no rotation when the value gives none.
Quaternion toQuaternion(const Value& value) {
    const auto part = [&](std::string_view key) { return numberOr(value.get(key), 0); };
    const Quaternion given{part("x"), part("y"), part("z"), part("w")};
    const double length = std::sqrt(dot(given, given));
    // A length of zero, infinity or not-a-number fails this test, which avoids dividing by it.
    return std::isnormal(length) ? combine(given, 1 / length, given, 0) : Quaternion{0, 0, 0, 1};
}

Quaternion alongSphere(const Quaternion& from, const Quaternion& to, double ratio) {
    // A quaternion and its negative are the same orientation; go to whichever is nearer.
    const double cosine = dot(from, to);
    const double sign = cosine < 0 ? -1 : 1;
    // For nearly equal orientations the sine below approaches 0, so a straight blend takes over.
    if (sign * cosine > 1 - 1e-9)
        return combine(from, 1 - ratio, to, sign * ratio);
    // When the angle is 90 degrees, a ratio of 0.5 weighs both ends by about 0.707, which keeps
    // the result at unit length.
    const double angle = std::acos(sign * cosine);
    return combine(from, std::sin((1 - ratio) * angle) / std::sin(angle), to,
                   sign * std::sin(ratio * angle) / std::sin(angle));
}

} // namespace

void quaternions(TrackBuilder& builder, const Value& settings) {
    Object& target = builder.target();
    for (const auto& entry : settings.map()) {
        const std::string& field = entry.first;
        // A field that the target lacks starts from no rotation.
        const Quaternion start = toQuaternion(target.getField(field).value_or(Value()));
        builder.addTrack(field, [&target, field, start, end = toQuaternion(entry.second)](const Phase& phase) {
            // The arc may arrive at the negative of the end value, so the last update writes the
            // end itself.
            const auto [x, y, z, w] = phase.fraction == 1 ? end : alongSphere(start, end, phase.ratio);
            target.setField(field, Value::Map{{"x", x}, {"y", y}, {"z", z}, {"w", w}});
        });
    }
}

} // namespace kestrin::plugins
