/*
 * Checks the way from an SVG sheet to clips on the stage. Sheets are written inline and parsed
 * into a library, which makes instances of symbols by id; the tests then read children, frames and
 * bounds, or paint single pixels and compare colours. Later tests take up the parts beneath:
 * loading by address, transform syntax, excerpts of a sheet and the raster cache with its budget.
 */
#include "runtime/library/AssetLibrary.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/library/Artwork.hpp"
#include "runtime/library/ClassRegistry.hpp"
#include "runtime/library/Drawing.hpp"
#include "runtime/library/RasterCache.hpp"
#include "runtime/library/SvgSheet.hpp"
#include "runtime/library/SvgSyntax.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "support/runtime/TempDir.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Argb red = 0xFFFF0000;
constexpr Argb green = 0xFF00FF00;
constexpr Argb blue = 0xFF0000FF;

// The size of 20 by 20 matters to art measured in percent: a width of 50% comes out as 10.
std::string sheetOf(const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>" + content + "</svg>";
}

/// An instance of the symbol "it". The library is gone by the time it is used.
std::shared_ptr<Clip> instanceIn(const std::string& content) {
    const auto library = AssetLibrary::parse(sheetOf(content));
    // Throws so that a faulty sheet fails the test with its reason, not with a null pointer
    // further on.
    if (!library)
        throw std::runtime_error(library.reason());
    return (*library)->instantiate("it");
}

/// The colour at a point of the stage, with the clip placed on it.
Argb colourAt(const Clip& clip, int x, int y, const Matrix& placement = {}) {
    // The clip is placed first and then shifted so that the point asked for falls on the single
    // pixel of the picture. A result of 0 means that nothing was painted there.
    Bitmap picture(1, 1);
    picture.draw(clip, placement.then(Matrix::translation(-x, -y)));
    return picture.pixel(0, 0);
}

// The constructor runs before the sheet's children exist, so the bulb is looked up in onDressed,
// when they are in place. The child added here ends up above those of the sheet.
struct Lamp : Clip {
    Lamp() { addNew<Clip>()->name = "own"; }
    void onDressed() override { bulb = childAs<Clip>("bulb"); }

    Clip* bulb = nullptr;
};

TEST(AssetLibrary, ListsSymbolsAndFonts) {
    // Ids are listed in the order of the sheet, without hidden symbols, fonts, groups that have no
    // id, or shapes that are no group. Hidden symbols can still be made by id.
    const auto library = *AssetLibrary::parse(sheetOf(R"(
        <g id="b"/> <g id="secret" data-listed="false"/> <g id="a" data-class="Unregistered"/> <g/> <rect id="paper"/>
        <g id="Face_italic_bold" data-font="Noto Sans" data-weight="700" data-style="italic"/>)"));
    EXPECT_THAT(library->listedIds(), ElementsAre("b", "a"));
    EXPECT_NE(library->instantiate("secret"), nullptr);
    // "a" is listed, but its class is not registered, so no instance comes of it.
    for (const auto* id : {"a", "paper", "Face_italic_bold", ""})
        EXPECT_EQ(library->instantiate(id), nullptr) << id;
    EXPECT_EQ(*library->fontFace("Face_italic_bold"), (FontFace{"Noto Sans", 700, true}));
    EXPECT_EQ(library->fontFace("b"), nullptr);
}

TEST(AssetLibrary, DressesClassesAndPlacesNamedChildren) {
    ClassRegistry::add<Lamp>("Lamp");
    const auto room = instanceIn(R"svg(
        <g id="it" transform="translate(500 500)" fill="#00f">
            <use data-name="lamp" href="#lamp" x="5" transform="scale(2)" opacity="0.5" visibility="hidden"/>
            <g data-name="rug" transform="translate(30)" visibility="hidden"><rect width="10" height="10"/></g>
            <rect x="35" width="10" height="10" fill="#f00"/>
        </g>
        <g id="lamp" data-class="Lamp" transform="translate(900 0)"><g data-name="bulb"/></g>)svg");

    const auto* lamp = room->childAs<Lamp>("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->bulb, lamp->childAt(0));
    EXPECT_EQ(lamp->childAt(1)->name, "own");
    // The x of 5 lies inside the scaling, so it becomes 10. The symbol's own shift of 900 plays no
    // part.
    EXPECT_EQ(lamp->matrix(), (Matrix{2, 0, 0, 2, 10, 0}));
    EXPECT_EQ(lamp->alpha(), 0.5);

    // The rug covers 30 to 40 and the red square 35 to 45, so 32 shows the rug alone.
    EXPECT_EQ(colourAt(*room, 32, 5), 0u);
    room->childByName("rug")->setVisible(true);
    EXPECT_EQ(colourAt(*room, 32, 5), blue);
    // The square comes after the rug in the sheet and so stays above it, although the rug is a
    // child clip and the square plain art.
    EXPECT_EQ(colourAt(*room, 37, 5), red);
}

TEST(AssetLibrary, FramesChooseArtAndNamedChildren) {
    const auto clip = instanceIn(R"svg(<g id="it">
        <rect data-frame="1" width="10" height="10" fill="#f00"/>
        <g data-frame="2-3" data-label="on" transform="translate(20 0)" fill="#0f0">
            <rect width="10" height="10"/>
            <g data-name="dot" transform="translate(0 20)"><rect width="4" height="4"/></g>
        </g>
        <g data-frame="4"/></g>)svg");
    // The highest frame number sets the count, even where that frame holds no art.
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->localBounds(), (Rect{0, 0, 10, 10}));
    ASSERT_TRUE(clip->gotoAndStop("on"));
    // Bounds follow the current frame: the square spans 20 to 30 across and 0 to 10 down, and the
    // dot reaches down to 24.
    EXPECT_EQ(clip->localBounds(), (Rect{20, 0, 10, 24}));
    EXPECT_EQ(colourAt(*clip, 5, 5), 0u);
    EXPECT_EQ(colourAt(*clip, 25, 5), green);
    EXPECT_EQ(colourAt(*clip, 22, 22), green);
    clip->gotoAndStop(4);
    EXPECT_TRUE(clip->localBounds().isEmpty());
}

TEST(AssetLibrary, MeasuresArtUnlessBoundsAreDeclared) {
    // Each row goes on inside the opening tag, so it can add attributes or start with its closing
    // mark. Half the stroke counts: a radius of 20 with a stroke of 2 reaches 21. Declared bounds
    // win over the art, and hold without any art.
    const std::pair<std::string, Rect> cases[] = {
        {"><circle r='20' stroke='red' stroke-width='2'/>", {-21, -21, 42, 42}},
        {"><g opacity='0.5'><rect x='-900' y='700' width='1.25' height='3'/></g>", {-900, 700, 1.25, 3}},
        {"><rect width='50%' height='100%'/>", {0, 0, 10, 20}},
        {"data-bounds='-1 -2 3 4'><circle r='20'/>", {-1, -2, 3, 4}},
        {"data-bounds='0 0 30 40'>", {0, 0, 30, 40}},
    };
    for (const auto& [rest, bounds] : cases)
        EXPECT_EQ(instanceIn("<g id='it' " + rest + "</g>")->localBounds(), bounds) << rest;
}

TEST(AssetLibrary, PaintsGroupsWholeAtAnyPlacement) {
    // The declared bounds are far smaller than the circle and must not crop it. The opacity is
    // below one but still comes out as full red, since 0.999 of 255 rounds to 255.
    const auto clip = instanceIn(R"svg(
        <defs><clipPath id="left"><rect x="-50" y="-50" width="50" height="100"/></clipPath></defs>
        <g id="it" data-bounds="0 0 1 1"><g opacity="0.999" clip-path="url(#left)"><circle r="50" fill="#f00"/></g></g>)svg");
    for (const auto& placement : {Matrix(), Matrix::scaling(-3, 2), Matrix::rotation(2), Matrix::scaling(900, 900)}) {
        for (const double x : {-40, 40}) {
            // The point goes through the same placement as the art, so -40 stays in the half that
            // the clip path keeps and 40 in the half it cuts off.
            const Point point = placement.apply({x, 10});
            EXPECT_EQ(colourAt(*clip, int(point.x), int(point.y), placement), x < 0 ? red : 0)
                << formatSvgTransform(placement);
        }
    }
}

TEST(AssetLibrary, LargeArtIsSlowToPaintUntilItsRasterIsMadeAtThatPlacement) {
    const auto clip = instanceIn("<g id='it'><circle r='200' fill='#f00'/><circle r='90' fill='#00f'/></g>");
    const auto large = std::dynamic_pointer_cast<Artwork>(clip->children().front());
    const auto small = instanceIn("<g id='it'><circle r='20' fill='#f00'/></g>")->children().front();
    ASSERT_TRUE(large && small);
    // Each placement differs from those before it, so no earlier raster fits and the large art
    // starts out slow again.
    for (const auto& turn : {Matrix(), Matrix::scaling(1.5, 1.5), Matrix::rotation(0.5)}) {
        SCOPED_TRACE(formatSvgTransform(turn));
        EXPECT_TRUE(small->isQuickToPaint(turn));
        // This has to be asked before the colour check below, which paints the art and so makes
        // the raster.
        EXPECT_FALSE(large->isQuickToPaint(turn));
        // Whole pixels of shift make no new raster.
        EXPECT_EQ(colourAt(*clip, 7, 3, turn), blue);
        EXPECT_TRUE(large->isQuickToPaint(turn));
        // A raster serves its own scale alone; one percent more already needs another.
        EXPECT_FALSE(large->isQuickToPaint(turn.then(Matrix::scaling(1.01, 1.01))));
    }
}

TEST(AssetLibrary, AFilterPaintsBeyondTheBoundsButTakesNoPointer) {
    const auto clip = instanceIn(R"svg(
        <filter id="shadow" x="-1" y="-1" width="3" height="3"><feOffset dx="15"/></filter>
        <g id="it"><rect width="20" height="20" fill="#f00" filter="url(#shadow)"/></g>)svg");
    // The filter moves the square to 15 to 35, so 33 shows red, yet bounds and pointer keep to the
    // unfiltered 0 to 20.
    EXPECT_EQ(clip->localBounds(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(colourAt(*clip, 33, 10), red);
    EXPECT_FALSE(clip->hitTestPoint({33, 10}));
}

TEST(AssetLibrary, ABlurStaysRoundWhenItsArtTurns) {
    const auto clip = instanceIn(R"svg(
        <filter id="soft" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="6"/></filter>
        <g id="it"><circle r="14" filter="url(#soft)"/></g>)svg");
    const auto turn = Matrix::rotation(toRadians(45));
    // Both points lie 18 from the centre, in the soft rim outside the radius of 14. The top byte
    // is the alpha, which may differ by 12 of 255 between the turned and the unturned blur.
    EXPECT_NEAR(colourAt(*clip, 18, 0, turn) >> 24, colourAt(*clip, 18, 0) >> 24, 12);
    EXPECT_NEAR(colourAt(*clip, 0, 18, turn) >> 24, colourAt(*clip, 0, 18) >> 24, 12);
}

TEST(AssetLibrary, ArtIsHitByItsShapeHoweverTransparent) {
    const auto clip = instanceIn(R"(<g id="it">
        <circle r="20" fill="none" stroke="red" stroke-width="4"/><rect x="30" width="9" height="9" fill-opacity="0"/></g>)");
    // The ring spans 18 to 22 from the centre. Its empty middle is missed because the fill is
    // none, while the square with a fill of zero opacity is still hit.
    EXPECT_TRUE(clip->hitTestPoint({20, 0}));
    EXPECT_TRUE(clip->hitTestPoint({35, 5}));
    EXPECT_FALSE(clip->hitTestPoint({0, 0}));
    // This point is inside the bounds but 28 from the centre, so the shape decides and not the
    // box.
    EXPECT_FALSE(clip->hitTestPoint({20, 20}));
}

TEST(AssetLibrary, ASymbolUsedAsPlainArtLooksLikeAFreshInstance) {
    // Without a data-name the use is plain art. It shows the first frame alone, and the tile's own
    // shift of 100 is left out, or the point would be empty.
    const auto clip = instanceIn(R"svg(<g id="it"><use xlink:href="#tile"/></g>
        <g id="tile" transform="translate(100 0)">
            <rect data-frame="1" width="9" height="9" fill="#f00"/><rect data-frame="2" width="9" height="9"/></g>)svg");
    EXPECT_EQ(colourAt(*clip, 4, 4), red);
}

TEST(AssetLibrary, ArtCannotReadFiles) {
    TempDir folder;
    // The picture is a valid red one, so a transparent pixel means that it was not loaded rather
    // than not decoded.
    const auto file = folder.write("secret.png", encodePng(Bitmap(4, 4, false, red)));
    for (const auto& href : {file, "file://" + file})
        EXPECT_EQ(colourAt(*instanceIn("<g id='it'><image width='4' height='4' href='" + href + "'/></g>"), 1, 1), 0u);
}

TEST(AssetLibrary, RefusesWhatItCannotRead) {
    // Each symbol holds the one before it twice, so the last would need 2 to the power of 79
    // copies of the first. The sheet itself is short, so the refusal must come from counting
    // instances and not from the length of the text.
    std::string doubling = "<g id='s0'/>";
    for (int level = 1; level < 80; ++level) {
        const auto use = "<use data-name='half' href='#s" + std::to_string(level - 1) + "'/>";
        doubling += "<g id='s" + std::to_string(level) + "'>" + use + use + "</g>";
    }
    // In the row with the circle, a holds b as a named child and b draws a as plain art, so both
    // kinds of use have to be followed to find it.
    const std::pair<std::string, std::string> cases[] = {
        {"<html/>", "not an SVG"},
        {"<svg><g>", "line 1"},
        {sheetOf("<g id='a'><use data-name='x' href='#b'/></g><g id='b'><g><use href='#a'/></g></g>"), "circle"},
        {sheetOf(doubling), "too many"},
        {sheetOf("<g id='a'><g data-frame='3-2'/></g>"), "symbol a: cannot read data-frame"},
        {sheetOf("<g id='a' data-bounds='1 2 3'/>"), "data-bounds"},
        {sheetOf("<g id='a'><g data-name='x' transform='scale(1'/></g>"), "transform"},
    };
    for (const auto& [svg, reason] : cases) {
        const auto library = AssetLibrary::parse(svg);
        ASSERT_FALSE(library) << reason;
        EXPECT_THAT(library.reason(), HasSubstr(reason));
    }
}

TEST(AssetLibrary, LoadingAddsAMissingExtension) {
    TempDir folder;
    folder.write("v1.0/art.svg", sheetOf("<g id='it'/>"));
    EventLoop loop;
    Fetcher fetcher(folder.path());
    int loaded = 0;
    // The dots in the folder v1.0 and in the query are no extension, so the first and the third
    // address still need one added.
    for (const auto* address : {"v1.0/art", "v1.0/art.svg", "v1.0/art?v=1.2"})
        loadAssetLibrary(address, [&](const auto& library) { loaded += library && (*library)->has("it"); });
    loop.runUntilIdle();
    EXPECT_EQ(loaded, 3);
}

TEST(SvgSyntax, TransformsApplyFromRightToLeft) {
    // Traced from the right: (3, 0) doubles to (6, 0), a quarter turn about (1, 1) gives (2, 6),
    // and the shift by (10, -20) ends at (12, -14). The text also mixes separators: 10-20 is two
    // numbers.
    const Point point = parseSvgTransform("translate(10-20),rotate( 90, 1 1 ) scale(+2)")->apply({3, 0});
    EXPECT_NEAR(point.x, 12, 1e-9);
    EXPECT_NEAR(point.y, -14, 1e-9);
}

TEST(SvgSheet, AnExcerptHoldsOnlyWhatItsArtRefersTo) {
    // The symbol names sky in its style and sky names stops, so references have to be followed
    // through more than one step.
    const auto sheet = *SvgSheet::parse(sheetOf(R"svg(
        <defs><linearGradient id="stops"/><linearGradient id="sky" href="#stops"/><linearGradient id="sea"/></defs>
        <g id="it"><rect style='fill: url("#sky")'/></g> <g id="other"/>)svg"));
    const auto excerpt = sheet->excerpt(*sheet->symbols().front());
    EXPECT_THAT(excerpt, HasSubstr("id=\"stops\""));
    EXPECT_THAT(excerpt, Not(testing::AnyOf(HasSubstr("sea"), HasSubstr("other"))));
}

TEST(RasterCache, KeepsTheRecentlyUsedWithinItsBudget) {
    Drawing drawing(*SvgSheet::parse(sheetOf("")), *XmlElement::parse("<rect width='1' height='1'/>"));
    // A raster of 10 by 10 pixels takes 400 bytes, so two fit into the budget and a third makes
    // 1200.
    RasterCache cache(1000);
    const auto rasterAt = [&](double scale) {
        return cache.rasterOf(drawing, Matrix::scaling(scale, scale), {0, 0, 10, 10});
    };
    const auto first = rasterAt(1);
    const auto second = rasterAt(2);
    // Using the first raster again makes the second the oldest, so the third pushes out the
    // second.
    EXPECT_EQ(rasterAt(1), first);
    rasterAt(3);
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_EQ(rasterAt(1), first);
    // The second raster was dropped and is made anew.
    EXPECT_NE(rasterAt(2), second);
}

} // namespace
} // namespace kestrin
