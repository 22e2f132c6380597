/*
 * Animates blur, drop shadow, glow and bevel filters through one template. Each public function
 * supplies a table that ties setting names to filter members; the template reads the target's
 * first filter of that kind, works out a start and an end, and adds one track that mixes the
 * listed members and writes the filter back. The tables must be static, because the track keeps a
 * span of them long after the function has returned.
 */
#include "runtime/tween/plugins/FilterSlot.hpp"
#include "runtime/tween/plugins/MixColors.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

namespace {

template <class Kind>
struct Setting {
    std::string_view key;
    // Holding the member pointer as a variant lets one table mix types; visiting it picks the
    // matching overloads of read and mix.
    std::variant<double Kind::*, Color Kind::*, int Kind::*, bool Kind::*> member;
    /// Starts from 0 when the filter is new, so that the filter grows in.
    bool growsIn = false;
};

// clang-format off
void read(double& member, const Value& value) { member = numberOr(value, member); }
// These overloads keep the member's present value when the setting gives none, so a setting left
// out does not move an existing filter.
void read(Color& member, const Value& value)  { member = toColor(numberOr(value, member)); }
void read(int& member, const Value& value)    { member = toInt(numberOr(value, member)); }
void read(bool& member, const Value& value)   { member = value.isNull() ? member : value.toBool(); }

double mix(double from, double to, double ratio) { return std::lerp(from, to, ratio); }
Color mix(Color from, Color to, double ratio)    { return mixColors(from, to, ratio); }
// Whole numbers and flags do not blend: they take the end value at the first update past the
// start.
int mix(int, int to, double)                     { return to; }
bool mix(bool, bool to, double)                  { return to; }
// clang-format on

/// A blur that has come to nothing is taken off: it would cost a filter pass and show no difference.
template <class Kind>
bool isIdle(const Kind& filter) {
    // The expression is compiled for every kind, so each filter type used here needs blurX and
    // blurY. A blur of 0 by 4 is kept.
    return std::same_as<Kind, BlurFilter> && filter.blurX <= 0 && filter.blurY <= 0;
}

// A target that is no display object, or settings that are no map, add no track.
template <class Kind>
void animate(TrackBuilder& builder, const Value& values, std::string property, std::span<const Setting<Kind>> settings,
             const Kind& defaults = {}) {
    auto* object = builder.targetAs<DisplayObject>();
    if (!object || !values.isMap())
        return;
    const FilterSlot<Kind> slot(*object);
    const std::optional<Kind> before = slot.get();
    Kind start = before.value_or(defaults);
    Kind end = start;
    for (const auto& setting : settings) {
        const auto prepare = [&](auto member) {
            // The end is read first because a new filter's start may copy it. A new glow with
            // blurX 8 and strength 2 grows its blur from 0 to 8 but has strength 2 throughout.
            read(end.*member, values.get(setting.key));
            if (!before)
                read(start.*member, setting.growsIn ? Value(0) : Value(end.*member));
        };
        std::visit(prepare, setting.member);
    }

    builder.addTrack(std::move(property), [=, removes = values.get("remove").toBool()](const Phase& phase) {
        Kind now = start;
        for (const auto& setting : settings)
            std::visit([&](auto member) { now.*member = mix(start.*member, end.*member, phase.ratio); },
                       setting.member);
        // At the very start the filter found earlier is put back, or taken off if there was none.
        // This tests the fraction, not the ratio, because an ease can pass through 0 or 1 midway.
        if (phase.fraction == 0)
            slot.set(before);
        else
            slot.set((phase.fraction == 1 && removes) || isIdle(now) ? std::nullopt : std::optional(now));
    });
}

} // namespace

void blurFilter(TrackBuilder& builder, const Value& settings) {
    using F = BlurFilter;
    static constexpr Setting<F> table[] = {
        {"blurX", &F::blurX, true}, {"blurY", &F::blurY, true}, {"quality", &F::quality}};
    // Zero defaults make a new blur that names only blurX stay at 0 vertically.
    animate<F>(builder, settings, "blurFilter", table, {.blurX = 0, .blurY = 0});
}

void dropShadowFilter(TrackBuilder& builder, const Value& settings) {
    using F = DropShadowFilter;
    // Angle, colour, strength, quality and inner hold their end values from the outset on a new
    // shadow, while the rest rise from 0, if need be to the filter's own defaults.
    static constexpr Setting<F> table[] = {
        {"blurX", &F::blurX, true}, {"blurY", &F::blurY, true}, {"distance", &F::distance, true},
        {"alpha", &F::alpha, true}, {"angle", &F::angle},       {"color", &F::color},
        {"strength", &F::strength}, {"quality", &F::quality},   {"inner", &F::inner}};
    animate<F>(builder, settings, "dropShadowFilter", table);
}

void glowFilter(TrackBuilder& builder, const Value& settings) {
    using F = GlowFilter;
    static constexpr Setting<F> table[] = {
        {"blurX", &F::blurX, true}, {"blurY", &F::blurY, true}, {"alpha", &F::alpha, true}, {"color", &F::color},
        {"strength", &F::strength}, {"quality", &F::quality},   {"inner", &F::inner}};
    animate<F>(builder, settings, "glowFilter", table);
}

void bevelFilter(TrackBuilder& builder, const Value& settings) {
    using F = BevelFilter;
    // Both alphas grow in, so a new bevel's highlight and shadow fade up together.
    static constexpr Setting<F> table[] = {{"blurX", &F::blurX, true},
                                           {"blurY", &F::blurY, true},
                                           {"distance", &F::distance, true},
                                           {"angle", &F::angle},
                                           {"strength", &F::strength},
                                           {"quality", &F::quality},
                                           {"highlightColor", &F::highlightColor},
                                           {"highlightAlpha", &F::highlightAlpha, true},
                                           {"shadowColor", &F::shadowColor},
                                           {"shadowAlpha", &F::shadowAlpha, true}};
    animate<F>(builder, settings, "bevelFilter", table);
}

} // namespace kestrin::plugins
