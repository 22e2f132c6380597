/*
 * Checks the pixels that copying, scrolling, drawing and filling leave behind, with colours chosen
 * so that a shift by one pixel shows.
 */
#include "support/runtime/Scene.hpp"

namespace kestrin {
namespace {

using testing::ElementsAre;
using Bitmaps = Scene;

TEST_F(Bitmaps, CopyingReplacesPixelsAndIsClippedOnBothSides) {
    Bitmap target(3, 1, true, 0xFFFFFFFF);
    Bitmap source(2, 1);
    source.setPixel(1, 0, 0x80FF0000);
    // The area starts one pixel left of the source, so source x 0 and 1 land on target x 1 and 2,
    // and target x 0 keeps its white. pixels() holds colours multiplied by alpha (FF at alpha 80
    // becomes 80), while pixel() gives the plain colour back.
    target.copyPixels(source, {-1, -5, 9, 9}, 0, -5);
    EXPECT_THAT(target.pixels(), ElementsAre(0xFFFFFFFF, 0, 0x80800000));
    EXPECT_EQ(target.pixel(2, 0), 0x80FF0000);

    // Adding the width to this position would overflow an int.
    target.copyPixels(source, source.rect(), std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(target.pixel(3, 0), 0);
    EXPECT_THROW(Bitmap(100000, 100000), std::length_error);
}

TEST_F(Bitmaps, ScrollingKeepsWhatNothingMovesOnto) {
    Bitmap column(1, 3, false);
    for (int y = 0; y < 3; ++y)
        column.setPixel(0, y, y);
    column.scroll(0, 1);
    EXPECT_THAT(column.pixels(), ElementsAre(0xFF000000, 0xFF000000, 0xFF000001));
    // Row 2 moves to row 0; rows 1 and 2 receive nothing and keep their values.
    column.scroll(0, -2);
    EXPECT_THAT(column.pixels(), ElementsAre(0xFF000001, 0xFF000000, 0xFF000001));
}

TEST_F(Bitmaps, DrawingAnObjectLeavesItsOwnPlacementAside) {
    Clip clip;
    addBox(clip, {1, 0, 1, 1}, 0x00FF00);
    clip.setPosition({50, 50});
    clip.setAutoAlpha(0);
    Bitmap target(5, 1);
    // The box spans x 1 to 2, doubled to 2 to 4, so pixels 2 and 3 are filled.
    target.draw(clip, Matrix::scaling(2, 2));
    EXPECT_THAT(target.pixels(), ElementsAre(0, 0, 0xFF00FF00, 0xFF00FF00, 0));
}

TEST_F(Bitmaps, FillsTileAndGradientsArePadded) {
    const auto tile = std::make_shared<Bitmap>(2, 1, false, 0xFF0000);
    tile->setPixel(1, 0, 0x0000FF);
    Graphics& graphics = stage->addNew<Shape>()->graphics();
    graphics.beginBitmapFill(tile);
    graphics.drawRect({0, 0, 400, 10});
    graphics.beginGradientFill({{0, 0x00FF00}, {1, 0xFFFFFF}}, {100, 0}, {200, 0});
    graphics.drawRect({0, 10, 400, 10});
    // The two-pixel tile repeats, so even x is red and odd x blue.
    EXPECT_EQ(colorAt(300, 5), 0xFF0000);
    EXPECT_EQ(colorAt(301, 5), 0x0000FF);
    EXPECT_EQ(colorAt(50, 15), 0x00FF00);
    EXPECT_EQ(colorAt(300, 15), 0xFFFFFF);
}

} // namespace
} // namespace kestrin
