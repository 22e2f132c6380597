/*
 * Builds tiny scenes on the stage and compares single pixels with colours worked out by hand, for
 * opacity, tint, blending, scroll rectangles, masks and filters. Several tests change an object
 * after a first reading, so a stale picture fails them just as a wrong formula does. The last two
 * look instead for sameness along a row and for survival of extreme numbers.
 */
#include "support/runtime/Scene.hpp"

namespace kestrin {
namespace {

using Effects = Scene;

TEST_F(Effects, AGroupFadesAsOnePicture) {
    const auto group = stage->addNew<Clip>();
    addBox(*group, {0, 0, 20, 20}, 0xFF0000);
    addBox(*group, {10, 0, 20, 20}, 0x0000FF);
    // The opacity applies to the finished group. Faded one by one, the red box would show through
    // the blue at (15, 5) and give 0x400080.
    group->setAlpha(0.5);
    EXPECT_EQ(colorAt(5, 5), 0x800000);
    EXPECT_EQ(colorAt(15, 5), 0x000080);
}

TEST_F(Effects, TintInvertAndScrollRectangle) {
    const auto below = addBox(*stage, {0, 0, 100, 100}, 0xFF0000);
    below->setTint({0x0000FF, 0.2});
    EXPECT_EQ(colorAt(5, 5), 0xCC0033);

    const auto above = addBox(*stage, {10, 10, 50, 50}, 0x123456);
    above->setBlendMode(BlendMode::Invert);
    EXPECT_EQ(colorAt(30, 30), 0x33FFCC);

    // Content column 40 moves to the box's origin at stage (10, 10). The box is 50 wide, so 10
    // columns remain, 10 to 19, and the height of 15 leaves rows 10 to 24.
    above->setScrollRect(Rect{40, 0, 30, 15});
    EXPECT_EQ(colorAt(19, 24), 0x33FFCC);
    EXPECT_EQ(colorAt(20, 24), 0xCC0033);
    EXPECT_EQ(colorAt(19, 25), 0xCC0033);
}

TEST_F(Effects, AMaskWorksByOpacityFromAnywhereInTheTree) {
    const auto content = addBox(*stage, {0, 0, 200, 200}, 0xFFFFFF);
    const auto holder = stage->addNew<Clip>();
    auto mask = addBox(*holder, {0, 0, 50, 50}, 0x00FF00);
    mask->setAlpha(0.5);
    content->setMask(mask.get());
    EXPECT_EQ(colorAt(10, 10), 0x808080);

    holder->setX(100);
    EXPECT_EQ(colorAt(10, 10), 0x000000);
    EXPECT_EQ(colorAt(110, 10), 0x808080);

    mask->removeFromParent();
    mask.reset();
    // This point lay below the 50-pixel mask, so it turns white only if masking has ended.
    EXPECT_EQ(colorAt(10, 100), 0xFFFFFF);
}

TEST_F(Effects, FiltersAreMeasuredInStagePixels) {
    stage->backgroundColor = 0xFFFFFF;
    const auto box = addBox(*stage, {100, 100, 10, 10}, 0x0000FF);
    box->setScale(4);
    // The scaled box fills 100 to 139. A blur of 5 averages two pixels to either side, so at 98
    // one sample in five is blue and 255 * 4 / 5 = 0xCC remains of red and green. The glow doubles
    // that fifth to 0.4, hence 0xFF9999.
    const struct {
        Filter filter;
        int x;
        Color expected;
    } cases[] = {
        {BlurFilter{5, 5}, 97, 0xFFFFFF},
        {BlurFilter{5, 5}, 98, 0xCCCCFF},
        {DropShadowFilter{0, 0, 10, 0.6}, 146, 0x666666},
        {DropShadowFilter{0, 0, 10, 0.6}, 147, 0xFFFFFF},
        {DropShadowFilter{0, 0, 10, 0.6}, 139, 0x0000FF},
        {GlowFilter{0xFF0000, 5, 5}, 98, 0xFF9999},
        {GlowFilter{0xFF0000, 5, 5, 2, 1, 1, true}, 101, 0x660099},
        {GlowFilter{0xFF0000, 5, 5, 2, 1, 1, true}, 99, 0xFFFFFF},
        {BevelFilter{0, 0}, 101, 0xFFFFFF},
        {BevelFilter{0, 0}, 120, 0x0000FF},
        {BevelFilter{0, 0}, 138, 0x000000},
    };
    for (const auto& each : cases) {
        box->setFilters({each.filter});
        EXPECT_EQ(colorAt(each.x, 120), each.expected) << "case " << &each - cases;
    }
}

TEST_F(Effects, FiltersLeaveNoSeamsBetweenTiles) {
    const auto bar = addBox(*stage, {-100, 100, 700, 20}, 0xFFFFFF);
    bar->setFilters({BlurFilter{12, 12, 2}, DropShadowFilter{.color = 0xFF0000}, BevelFilter{}});
    // Row 122 lies below the unfiltered bar, and the bar overshoots both sides of the stage, so
    // its ends cannot excuse a difference between columns.
    for (int x = 1; x < 400; ++x)
        ASSERT_EQ(colorAt(x, 122), colorAt(0, 122)) << x;
}

TEST_F(Effects, AbsurdValuesDoNoHarm) {
    const auto box = addBox(*stage, {0, 0, 10, 10}, 0xFFFFFF);
    // Scale and position are not reset between rounds, so each new filter and line meets what the
    // previous value left behind.
    for (const double value : {notANumber, 1e300, -1e300, 1e9, 1e-300}) {
        box->setFilters({DropShadowFilter{value, value, value, value, value, 0, value, 1000}});
        box->graphics().lineStyle(value, 0, value);
        box->graphics().drawCircle({value, 0}, value);
        renderer.render();
        box->setScale(value);
        box->setX(value);
        renderer.render();
    }
    box->removeFromParent();
    EXPECT_EQ(colorAt(5, 5), 0x000000);
}

} // namespace
} // namespace kestrin
