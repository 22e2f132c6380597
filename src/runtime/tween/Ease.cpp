/*
 * Computes easing curves: functions that take the part of a tween's time that has passed and give
 * the part of the way that is done. The ease-in formulas are written out, apart from the bounce,
 * whose ease-out is the written one; mirrored() and inThenOut() derive the other forms from these.
 * standardCurves() files the functions under their string names. They keep no state and run from 0
 * at t = 0 to 1 at t = 1, though the back and elastic curves leave that range in between.
 */
#include "runtime/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace kestrin::ease {

namespace {

using std::numbers::pi;

// Makes back() dip about a tenth below 0, near t = 0.42, before it climbs to 1.
constexpr double overshoot = 1.70158;
constexpr double elasticPeriod = 0.3;

/// The ease-out that belongs to an ease-in, and the other way round.
double mirrored(Curve curve, double t) {
    // Turning the curve about its middle swaps its slow and fast ends: quadOut(0.25) is 1 - 0.75 *
    // 0.75 = 0.4375.
    return 1 - curve(1 - t);
}

double inThenOut(Curve in, double t) {
    // The second half runs the ease-in backwards from the end, so the halves meet at 0.5. With
    // quadIn, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double back(double t, double amount) {
    return t * t * ((amount + 1) * t - amount);
}

double elastic(double t, double period) {
    // The cosine is 1 at t = 1 whatever the period, so the swing lands on 1 there.
    return expoIn(t) * std::cos((t - 1) * 2 * pi / period);
}

} // namespace

// clang-format off
double linear(double t)       { return t; }

double backIn(double t)       { return back(t, overshoot); }
double bounceIn(double t)     { return mirrored(bounceOut, t); }
double circIn(double t)       { return 1 - std::sqrt(1 - t * t); }
double cubicIn(double t)      { return t * t * t; }
double elasticIn(double t)    { return elastic(t, elasticPeriod); }
// Without the case for 0 the curve would start at 2 to the power of -10, about 0.001, and expoOut
// would stop as far short of 1.
double expoIn(double t)       { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double quadIn(double t)       { return t * t; }
double quartIn(double t)      { return t * t * t * t; }
double quintIn(double t)      { return t * t * t * t * t; }
double sineIn(double t)       { return 1 - std::cos(t * pi / 2); }

double backOut(double t)      { return mirrored(backIn, t); }
double circOut(double t)      { return mirrored(circIn, t); }
double cubicOut(double t)     { return mirrored(cubicIn, t); }
double elasticOut(double t)   { return mirrored(elasticIn, t); }
double expoOut(double t)      { return mirrored(expoIn, t); }
double quadOut(double t)      { return mirrored(quadIn, t); }
double quartOut(double t)     { return mirrored(quartIn, t); }
double quintOut(double t)     { return mirrored(quintIn, t); }
double sineOut(double t)      { return mirrored(sineIn, t); }

double bounceInOut(double t)  { return inThenOut(bounceIn, t); }
double circInOut(double t)    { return inThenOut(circIn, t); }
double cubicInOut(double t)   { return inThenOut(cubicIn, t); }
double expoInOut(double t)    { return inThenOut(expoIn, t); }
double quadInOut(double t)    { return inThenOut(quadIn, t); }
double quartInOut(double t)   { return inThenOut(quartIn, t); }
double quintInOut(double t)   { return inThenOut(quintIn, t); }
double sineInOut(double t)    { return inThenOut(sineIn, t); }

// Each half covers only half the way, so these two swing wider to look like their one-sided forms.
double backInOut(double t)    { return inThenOut([](double u) { return back(u, overshoot * 1.525); }, t); }
double elasticInOut(double t) { return inThenOut([](double u) { return elastic(u, elasticPeriod * 1.5); }, t); }
// clang-format on

double bounceOut(double t) {
    // A fall that takes one unit of time, then three hops of half the length each.
    const double time = t * 2.75;
    const auto hop = [time](double apex, double halfLength) {
        // A parabola with its lowest point at the apex, which meets 1 at halfLength to either
        // side. The hop about 1.5 falls from 1 to 0.75 and returns to 1.
        return 1 - halfLength * halfLength + (time - apex) * (time - apex);
    };
    // The pieces last 1, 1, 0.5 and 0.25 units, which add up to the 2.75 above, and they join at
    // the value 1.
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5, 0.5);
    return time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

EaseTable standardCurves() {
    EaseTable table{{"Linear.easeNone", linear}};
    // The three curves share one type, so the compiler cannot notice a swapped pair; the order to
    // keep is in, in-out, out.
    const auto addFamily = [&table](const std::string& family, Curve in, Curve inOut, Curve out) {
        table[family + ".easeIn"] = in;
        table[family + ".easeInOut"] = inOut;
        table[family + ".easeOut"] = out;
    };
    addFamily("Back", backIn, backInOut, backOut);
    addFamily("Bounce", bounceIn, bounceInOut, bounceOut);
    addFamily("Circ", circIn, circInOut, circOut);
    addFamily("Cubic", cubicIn, cubicInOut, cubicOut);
    addFamily("Elastic", elasticIn, elasticInOut, elasticOut);
    addFamily("Expo", expoIn, expoInOut, expoOut);
    addFamily("Linear", linear, linear, linear);
    addFamily("Quad", quadIn, quadInOut, quadOut);
    addFamily("Quart", quartIn, quartInOut, quartOut);
    addFamily("Quint", quintIn, quintInOut, quintOut);
    addFamily("Sine", sineIn, sineInOut, sineOut);
    addFamily("Strong", quintIn, quintInOut, quintOut);
    return table;
}

} // namespace kestrin::ease
