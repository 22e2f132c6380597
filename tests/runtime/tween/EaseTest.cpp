/*
 * Samples the standard easing curves, first for fixed ends and continuity, then for the shape of
 * each family. Both tests look curves up in the table by name, so the names are checked too.
 */
#include "runtime/tween/Ease.hpp"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(EaseTest, EveryCurveGoesFromZeroToOneWithoutAJump) {
    const EaseTable curves = ease::standardCurves();
    EXPECT_EQ(curves.size(), 37u);
    for (const auto& [name, curve] : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-12) << name;
        EXPECT_NEAR(curve(1), 1, 1e-12) << name;
        // A curve may move by 0.05 in a thousandth of the time, which leaves room for steep
        // stretches but not for a break between two pieces.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.05) << name;
    }
}

TEST(EaseTest, EachFamilyHasItsOwnShape) {
    // In, in-out and out, a quarter of the way through.
    const std::tuple<std::string, double, double, double> families[] = {
        {"Back", -0.0641, -0.0997, 0.8174}, {"Bounce", 0.0273, 0.1172, 0.4727},   {"Circ", 0.0318, 0.0670, 0.6614},
        {"Cubic", 0.0156, 0.0625, 0.5781},  {"Elastic", -0.0055, 0.0120, 0.9116}, {"Expo", 0.0055, 0.0156, 0.8232},
        {"Quad", 0.0625, 0.125, 0.4375},    {"Quart", 0.0039, 0.0313, 0.6836},    {"Quint", 0.0010, 0.0156, 0.7627},
        {"Sine", 0.0761, 0.1464, 0.3827},   {"Linear", 0.25, 0.25, 0.25}};
    const EaseTable curves = ease::standardCurves();
    for (const auto& [family, in, inOut, out] : families) {
        EXPECT_NEAR(curves.at(family + ".easeIn")(0.25), in, 1e-4) << family;
        EXPECT_NEAR(curves.at(family + ".easeInOut")(0.25), inOut, 1e-4) << family;
        EXPECT_NEAR(curves.at(family + ".easeOut")(0.25), out, 1e-4) << family;
    }
}

} // namespace
} // namespace kestrin
