/*
 * Builds the tracks of a tween from its property map. addProperties() sends names that a plug-in
 * claims to that plug-in and the rest to addField(), which picks a track by the kind of value the
 * field holds now. Field start values are read while building, so these tracks keep them however
 * the target changes later.
 */
#include "runtime/tween/TrackBuilder.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

#include <algorithm>

namespace kestrin {

void TrackBuilder::addProperties(const Value::Map& properties) {
    for (const auto& [name, value] : properties) {
        if (!std::ranges::count(plugins::all(), name, &plugins::Entry::key))
            addField(name, value);
    }
    // Some plug-ins look at what the others have just done, so they keep the table's order, not the author's.
    for (const auto& plugin : plugins::all()) {
        for (const auto& [name, value] : properties) {
            if (name == plugin.key)
                plugin.build(*this, value);
        }
    }
}

void TrackBuilder::addField(const std::string& field, const Value& end) {
    const auto start = target_.getField(field);
    if (!start)
        return;
    if (!start->isNumber()) {
        // A value that is no number cannot be blended, so it switches at the very end. The test
        // uses the fraction, as a curve may bring the ratio to 1 earlier.
        addTrack(field, [&target = target_, field, start = *start, end](const Phase& phase) {
            target.setField(field, phase.fraction == 1 ? end : start);
        });
    } else if (const double last = numberOr(end, notANumber); !std::isnan(last)) {
        // From 10 to 20, an overshooting ratio of 1.1 gives 21. An end that is null or not finite
        // makes no track.
        addFormula(field, [last](double first, const Phase& phase) { return std::lerp(first, last, phase.ratio); });
    }
}

void TrackBuilder::addFormula(const std::string& field, std::function<double(double, const Phase&)> formula) {
    const auto value = target_.getField(field);
    if (!value || !value->isNumber())
        return;
    addTrack(field, [&target = target_, field, start = numberOr(*value, 0), formula = std::move(formula)](
                        const Phase& phase) { target.setField(field, formula(start, phase)); });
}

void TrackBuilder::addTrack(std::string property, std::function<void(const Phase&)> apply) {
    tracks_.push_back({std::move(property), std::move(apply)});
}

double numberOr(const Value& value, double fallback) {
    const double number = value.toNumber();
    return value.isNull() || !std::isfinite(number) ? fallback : number;
}

} // namespace kestrin
