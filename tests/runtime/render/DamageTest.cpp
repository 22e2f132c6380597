/*
 * Checks how little the renderer repaints, and that this never shows. `render` returns the areas
 * it painted, `hasWork` tells whether anything is pending, and a CountingShape counts how often it
 * was painted itself and not taken from a cache. Where areas alone prove too little, the frame is
 * compared with the same stage drawn from scratch. The first `render` in a test paints the whole
 * stage, so the tests get it out of the way before they measure.
 */
#include "support/runtime/CountingShape.hpp"
#include "support/runtime/Scene.hpp"

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the smallest rectangle around all the areas, or an empty one if there are none.
PixelRect extentOf(const std::vector<PixelRect>& areas) {
    PixelRect extent;
    for (const PixelRect& area : areas)
        extent = extent.united(area);
    return extent;
}

using Damage = Scene;

TEST_F(Damage, SettingWhatIsAlreadyTherePaintsNothing) {
    const auto box = addBox(*stage, {10, 10, 50, 50}, 0xFF0000);
    const auto hidden = addBox(*stage, {0, 0, 50, 50}, 0x00FF00);
    hidden->setVisible(false);
    EXPECT_THAT(renderer.render(), ElementsAre(PixelRect{0, 0, 400, 300}));

    // These set the values the box already has, which must not even register as work.
    box->setX(10);
    box->setFilters({});
    EXPECT_FALSE(renderer.hasWork());

    // Here things do change but are back as they were by the time of painting: the box returns to
    // 10, its drawing is cleared and repeated, and the other one moves while invisible. Painting
    // has to compare with what is on screen, not add up the orders.
    box->setX(200);
    box->setX(10);
    box->graphics().clear();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect({0, 0, 50, 50});
    hidden->setX(30);
    EXPECT_THAT(renderer.render(), IsEmpty());
    EXPECT_FALSE(renderer.hasWork());
}

TEST_F(Damage, OneCellRepaintsOneCellUnderNestedCacheHints) {
    Container* parent = stage.get();
    for (int depth = 0; depth < 3; ++depth) {
        parent = parent->addNew<Clip>().get();
        parent->setCacheAsBitmap(true);
        // Three shifts of 10.2 make 30.6, yet the cells are expected at exactly 30 and 120 and 5
        // pixels wide: the cached content sits on whole pixels and no edge is smeared over a
        // neighbour.
        parent->setPosition({10.2, 10.2});
    }
    const auto overlay = std::make_shared<Bitmap>(100, 100);
    parent->addNew<Image>(overlay);
    renderer.render();

    const Bitmap look(5, 5, true, 0xFFFF8000);
    overlay->copyPixels(look, look.rect(), 0, 0);
    overlay->copyPixels(look, look.rect(), 90, 90);
    EXPECT_THAT(renderer.render(), ElementsAre(PixelRect{30, 30, 5, 5}, PixelRect{120, 120, 5, 5}));

    // Copies the pixels that are already there, so the bitmap counts as unchanged.
    overlay->copyPixels(look, look.rect(), 0, 0);
    EXPECT_FALSE(renderer.hasWork());
}

TEST_F(Damage, ARedrawnLineRepaintsOnlyTheEndThatDiffers) {
    Graphics& graphics = stage->addNew<Shape>()->graphics();
    // Draws the line anew from scratch each time, with its points at (30n, 20n), and returns the
    // extent of what was repainted. The renderer has to find out for itself which steps are the
    // same as before.
    const auto drawLine = [&](int from, int to) {
        graphics.clear();
        graphics.lineStyle(4, 0xFFFFFF);
        graphics.moveTo({from * 30.0, from * 20.0});
        for (int step = from + 1; step <= to; ++step)
            graphics.lineTo({step * 30.0, step * 20.0});
        return extentOf(renderer.render());
    };
    drawLine(1, 10);
    // With the share of its rows that the step next to it has, since the two are stroked in one go.
    EXPECT_EQ(drawLine(1, 11), (PixelRect{270, 200, 60, 20}.inflated(4, 4)));
    // The second step now begins the line, and the third shares its rows.
    EXPECT_EQ(drawLine(2, 11), (PixelRect{30, 20, 90, 40}.inflated(4, 4)));
}

// Cairo samples a row of pixels more finely where an outline begins or ends in it, throughout one stroke, so a ring
// that moves into the rows of a line stroked with it shades the line's edge there a little differently, however far
// away.
TEST_F(Damage, ARedrawnLineRepaintsWhatIsStrokedWithItAlongItsRows) {
    struct Case {
        double scale;
        Filters filters;
    };
    const Filter innerGlow = GlowFilter{.color = 0x00CCFF, .blurX = 1.2, .blurY = 1.2, .strength = 3, .inner = true};
    const Case cases[] = {{1, {}}, {1, {innerGlow}}, {0.75, {innerGlow}}};
    stage->backgroundColor = 0x336633;
    const auto map = stage->addNew<Clip>();
    const auto hose = map->addNew<Shape>();
    // The fractions put the outline between pixels, so its edges are shaded and a small difference
    // in the shading can be seen.
    hose->setPosition({-100.2, -150.7});
    for (const Case& each : cases) {
        map->setScale(each.scale);
        hose->setFilters(each.filters);
        // The ring moves down in steps smaller than a pixel, through the rows where the line ends
        // and past them. It stays some 40 units to the right of the line, so the two share rows
        // but never touch.
        for (double ringY = 220; ringY < 236; ringY += 0.3) {
            Graphics& pen = hose->graphics();
            pen.clear();
            pen.lineStyle(4, 0x0000FF, 1, true);
            pen.moveTo({182, 215});
            pen.lineTo({183, 224});
            pen.lineTo({184, 233});
            pen.drawCircle({226.6, ringY}, 2);
            renderer.render();
            // Shares no cache with the renderer.
            Bitmap fresh(400, 300, false, stage->backgroundColor);
            fresh.draw(*stage);
            // The frame was built up from many partial repaints and `fresh` in one go. An empty
            // area means that no pixel differs.
            ASSERT_EQ(differingArea(renderer.frame(), fresh), PixelRect{})
                << "scale " << each.scale << ", " << each.filters.size() << " filters, ring at " << ringY;
        }
    }
}

// Neighbouring lines of one style are stroked in one go. Something else drawn between them, however far away, makes
// two strokes of one, and so changes how both lines are shaded where nothing of them moved. Whether the lines are in
// the common end of the drawing or not, each case paints as a repaint from scratch does.
TEST_F(Damage, WhatComesOrGoesBetweenLinesOfOneStyleRepaintsThem) {
    // `sameLine` draws a line between the two without setting a style, so it keeps theirs and all
    // three can be one stroke. `otherLine` sets its own and separates them.
    enum Between { nothing, fill, otherLine, sameLine };
    struct Case {
        const char* name;
        Between before;
        Between after;
    };
    const Case cases[] = {
        {"a fill comes", nothing, fill},
        {"a fill goes", fill, nothing},
        {"another line comes", nothing, otherLine},
        {"another line goes", otherLine, nothing},
        {"a line between takes another style", sameLine, otherLine},
        {"a line between takes the style of the two", otherLine, sameLine},
        {"a fill becomes another line", fill, otherLine},
    };
    stage->backgroundColor = 0x336633;
    std::shared_ptr<Shape> shape;
    // Two lines that meet at (160.2, 52.1), with whatever comes `between` them drawn far away at
    // the lower right, and a circle at the end whose place depends on `endX`.
    const auto draw = [&](Between between, double endX) {
        Graphics& pen = shape->graphics();
        pen.clear();
        pen.lineStyle(5, 0xFFFFFF, 0.7);
        pen.moveTo({20.3, 40.6});
        pen.lineTo({160.2, 52.1});
        if (between == fill) {
            pen.beginFill(0xFF0000);
            pen.drawRect({300, 200, 20, 20});
            pen.endFill();
        } else if (between != nothing) {
            if (between == otherLine)
                pen.lineStyle(2, 0x0000FF);
            pen.moveTo({300, 200});
            pen.lineTo({340, 260});
        }
        pen.lineStyle(5, 0xFFFFFF, 0.7);
        pen.moveTo({160.2, 52.1});
        pen.lineTo({90.7, 120.4});
        pen.noLine();
        pen.beginFill(0xFFFF00);
        pen.drawCircle({endX, 285}, 4);
    };
    // With the circle in place the old and the new drawing end alike, and the second line belongs
    // to that common end. Moving the circle from 300 to 320 makes them differ there too.
    for (const bool isEndMoved : {false, true}) {
        for (const Case& each : cases) {
            // Every case starts with a new shape, so nothing is left over from the one before. In
            // the first round there is none to remove.
            if (shape)
                stage->removeChild(shape.get());
            shape = stage->addNew<Shape>();
            draw(each.before, 300);
            renderer.render();
            draw(each.after, isEndMoved ? 320 : 300);
            renderer.render();
            // Shares no cache with the renderer.
            Bitmap fresh(400, 300, false, stage->backgroundColor);
            fresh.draw(*stage);
            EXPECT_EQ(differingArea(renderer.frame(), fresh), PixelRect{})
                << each.name << (isEndMoved ? ", and the end moves" : "");
        }
    }
}

TEST_F(Damage, MovingAndFadingReuseTheCachesButScalingDoesNot) {
    const auto page = stage->addNew<Clip>();
    const auto unit = page->addNew<CountingShape>();
    // The filter makes a cached picture worth keeping. The steps of 3.3 and 0.7 put the shape at
    // fractions of a pixel, and it still has to be painted just once.
    unit->setFilters({DropShadowFilter{}});
    for (int step = 0; step < 5; ++step) {
        page->setX(step * 3.3);
        page->setAlpha(1 - step * 0.1);
        unit->setY(step * 0.7);
        EXPECT_FALSE(renderer.render().empty());
    }
    EXPECT_EQ(unit->paintCount, 1);

    // A picture made for one scale cannot serve another without a loss, so scaling paints a second
    // time.
    page->setScale(1.5);
    renderer.render();
    EXPECT_EQ(unit->paintCount, 2);
}

TEST_F(Damage, WhatIsCoveredOrOffTheStageIsNeverPainted) {
    const auto covered = stage->addNew<CountingShape>();
    // Neither image covers the shape alone, as they are 30 and 70 wide. Side by side they cover
    // 100, so the renderer has to add up what opaque things hide.
    stage->addNew<Image>(std::make_shared<Bitmap>(30, 100, false));
    stage->addNew<Image>(std::make_shared<Bitmap>(70, 100, false))->setX(30);
    const auto outside = stage->addNew<CountingShape>();
    outside->setX(500);
    renderer.render();
    EXPECT_EQ(covered->paintCount + outside->paintCount, 0);
}

TEST_F(Damage, WhatACurtainHidesIsMadeWhileNothingChangesAndUncoveringItOnlyBlends) {
    const auto unit = stage->addNew<CountingShape>();
    const auto curtain = addBox(*stage, {0, 0, 400, 300}, 0x0D1F24);
    renderer.render();
    EXPECT_EQ(unit->paintCount, 0);

    // The first `render` skipped what the curtain hides. With nothing else to do, the next one
    // paints it into the cache and reports no area, since nothing on screen changed.
    EXPECT_TRUE(renderer.isPreparing());
    EXPECT_THAT(renderer.render(), IsEmpty());
    EXPECT_EQ(unit->paintCount, 1);
    EXPECT_FALSE(renderer.isPreparing());

    // Half transparent, the curtain shows what is behind it. The count stays at 1, so this frame
    // blends the picture that was prepared.
    curtain->setAlpha(0.5);
    EXPECT_FALSE(renderer.render().empty());
    EXPECT_EQ(unit->paintCount, 1);
}

TEST_F(Damage, PreparingInShortTurnsMakesATileATimeAndLeavesGroupsWhole) {
    const auto build = [](Container& parent) {
        const auto group = parent.addNew<Clip>();
        group->setFilters({DropShadowFilter{}});
        // The two shapes stand far enough apart to fall into different tiles of the group.
        for (const double x : {20, 300}) {
            const auto shape = group->addNew<CountingShape>();
            shape->setPosition({x, 200});
        }
        const auto single = parent.addNew<CountingShape>();
        single->setPosition({300, 20});
        return single;
    };
    const auto single = build(*stage);
    const auto curtain = addBox(*stage, {0, 0, 400, 300}, 0x0D1F24);
    // With no time allowed, one `render` makes one tile and stops, so the number of calls counts
    // the tiles.
    renderer.setPreparingTime({});
    renderer.render();

    int turns = 0;
    // The limit of 10 keeps a renderer that never finishes from hanging the test.
    for (; renderer.isPreparing() && turns < 10; ++turns)
        renderer.render();
    // The single shape's tile, then the two tiles of the group, each with all the shapes in it.
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(single->paintCount, 1);

    stage->removeChild(curtain.get());
    renderer.render();
    EXPECT_EQ(single->paintCount, 1);
    // The same content on a stage that never had a curtain, painted at once. Equal pixels show
    // that the tiles made in turns fit together, shadows included.
    const auto painted = std::make_shared<Stage>(400, 300);
    build(*painted);
    Renderer fresh(*painted);
    fresh.render();
    EXPECT_TRUE(std::ranges::equal(renderer.frame().pixels(), fresh.frame().pixels()));
}

TEST_F(Damage, APanelOfOneLayerFadesAsThatLayerAndWhatIsOnlyThereToBeHitIsNeverPainted) {
    // A panel's fill under a transparent area that takes the pointer, as a curtain has.
    const auto panel = stage->addNew<Clip>();
    const auto fill = panel->addNew<CountingShape>();
    const auto hitArea = panel->addNew<CountingShape>();
    hitArea->graphics().clear();
    // A fill with an alpha of 0 paints nothing but still takes the pointer, which the hit test
    // below relies on. It must not count as a second layer of the panel.
    hitArea->graphics().beginFill(0, 0);
    hitArea->graphics().drawRect({0, 0, 400, 300});
    const auto alone = stage->addNew<CountingShape>();
    alone->setX(100);
    for (const double alpha : {0.5, 0.2, 1.0, 0.7}) {
        panel->setAlpha(alpha);
        alone->setAlpha(alpha);
        renderer.render();
        // The pixels lie at the same spot of the two shapes, 100 apart. A panel with one visible
        // layer has to fade just as that layer would by itself.
        EXPECT_EQ(colorAt(30, 30), colorAt(130, 30)) << alpha;
    }
    EXPECT_EQ(fill->paintCount, 1);
    EXPECT_EQ(hitArea->paintCount, 0);
    EXPECT_TRUE(panel->hitTestPoint({300, 200}));

    // One child that holds overlapping parts is no single layer, however deep they lie.
    const auto deep = stage->addNew<Clip>();
    deep->setY(150);
    Container* holder = deep->addNew<Clip>()->addNew<Clip>().get();
    const auto flat = stage->addNew<Clip>();
    flat->setPosition({200, 150});
    // Builds the same two overlapping boxes two clips deep and directly in one clip. At x = 75
    // within them green lies over red. If the boxes were faded one by one, red would shine through
    // there, so the nested clips must be faded as a whole, like the flat one.
    for (Container* parent : {holder, static_cast<Container*>(flat.get())}) {
        addBox(*parent, {0, 0, 100, 100}, 0xFF0000);
        addBox(*parent, {50, 0, 100, 100}, 0x00FF00);
    }
    deep->setAlpha(0.5);
    flat->setAlpha(0.5);
    EXPECT_EQ(colorAt(75, 200), colorAt(275, 200));
}

TEST_F(Damage, TheStagesOwnSettingsRepaintEverything) {
    renderer.render();
    stage->backgroundColor = 0x102030;
    // The far corner holds nothing but background, so it has to follow the new colour.
    EXPECT_EQ(colorAt(399, 299), 0x102030);
    stage->resize(500, 100);
    // The area is that of the new size, 500 by 100, and not of the old stage.
    EXPECT_THAT(renderer.render(), ElementsAre(PixelRect{0, 0, 500, 100}));
    stage->setQuality(Quality::Low);
    EXPECT_THAT(renderer.render(), ElementsAre(PixelRect{0, 0, 500, 100}));
}

} // namespace
} // namespace kestrin
