/*
 * Loads small pictures into IMAGE and TABLET nodes and checks their bounds, events and pixels. The
 * fixture writes the pictures and listens to "log" before anything is built, so the events of
 * building are heard too. buildOne() replaces the stage with a single node called "it", which
 * reports DRAWN and READY. Where a load is not finished by building, finishLoads() has to run
 * before the result is read.
 */
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "support/runtime/LoopbackServer.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

constexpr Argb black = 0xFF000000;
constexpr Argb red = 0xFFFF0000;
constexpr Argb green = 0xFF00FF00;
constexpr Argb blue = 0xFF0000FF;

class PictureTest : public LayoutTest {
protected:
    PictureTest() {
        // The left half is red and the right half green, so a pixel tells which part of the
        // picture it shows.
        Bitmap picture(50, 100, false, red);
        picture.fillRect({25, 0, 25, 100}, green);
        content.write("tall.png", encodePng(picture));
        content.write("small.png", encodePng(Bitmap(8, 8)));
        content.write("broken.png", "no picture");
        listen("log");
    }

    NUBO& buildOne(const std::string& type, const std::string& attributes, const std::string& children = "") {
        // Cleared before building, so that heard holds the events of this node from its start.
        heard.clear();
        build("<NUBO-stage><" + type + "-it EVENT-_updateEvent='log:DRAWN' EVENT-_completeEvent='log:READY' " +
              attributes + ">" + children + "</" + type + "-it></NUBO-stage>");
        return node("it");
    }

    Argb pixel(int x, int y) { return screenshot().pixel(x, y); }
};

TEST_F(PictureTest, ImageFitsAndAnchors) {
    // The box is 100 by 80 and the picture 50 by 100, so the scales are 2 across and 0.8 down.
    // Outside takes the larger, giving 100 by 200, and inside the smaller, giving 40 by 80. The
    // anchor is the point of the picture that lies at 0, 0: MC moves 40 by 80 to -20, -40. An
    // unknown anchor acts like TL.
    const std::tuple<std::string, std::string, Rect> cases[] = {
        {"PROPORTIONAL_OUTSIDE", "TL", {0, 0, 100, 200}}, {"PROPORTIONAL_INSIDE", "MC", {-20, -40, 40, 80}},
        {"STRETCH", "BR", {-100, -80, 100, 80}},          {"WIDTH_ONLY", "TC", {-50, 0, 100, 100}},
        {"HEIGHT_ONLY", "BL", {0, -80, 50, 80}},          {"NONE", "??", {0, 0, 50, 100}},
    };
    for (const auto& [mode, anchor, bounds] : cases) {
        NUBO& image = buildOne("IMAGE", "PARAM-_urlPath='tall.png' PARAM-_width='100' PARAM-_height='80' "
                                        "PARAM-_scaleType='" +
                                            mode + "' PARAM-_align='" + anchor + "'");
        EXPECT_EQ(image.localBounds(), bounds) << mode;
        // A second update must start from the natural size again; scaling the scaled picture would
        // change the bounds.
        image.receive("UPDATE");
        EXPECT_EQ(image.localBounds(), bounds) << mode;
    }
}

TEST_F(PictureTest, ImageTakesPreloadedPictures) {
    for (auto* queue : {&ostrel::queueLoader, &ostrel::queueLoaderPolite}) {
        *queue = std::make_shared<LoadQueue>("preload");
        (*queue)->appendPicture("tall.png");
    }
    // Only the main queue is loaded before building, so the first image finds its picture and is
    // drawn before it is ready. The polite queue loads later, and its image stays empty until
    // then.
    ostrel::queueLoader->load();
    finishLoads();
    buildOne("IMAGE", "PARAM-_urlPath='tall.png' PARAM-_preloadType='1'");
    EXPECT_THAT(heard, ElementsAre("log:DRAWN:", "log:READY:"));

    NUBO& polite = buildOne("IMAGE", "PARAM-_urlPath='tall.png' PARAM-_preloadType='2'");
    EXPECT_EQ(polite.width(), 0);
    ostrel::queueLoaderPolite->load();
    finishLoads();
    EXPECT_EQ(polite.width(), 50);
}

TEST_F(PictureTest, ImageShowsAPreloadedPictureAsItComesWhileTheMainQueueGoesOn) {
    LoopbackServer server(content.path());
    content.write("slow.png", encodePng(Bitmap(8, 8)));
    // The first picture of the queue is held back, so the queue is still loading when the second
    // one arrives.
    server.holdBack("slow.png", 10);
    ostrel::queueLoader = std::make_shared<LoadQueue>("mainQueue");
    ostrel::queueLoader->appendPicture(server.url("slow.png"));
    ostrel::queueLoader->appendPicture("tall.png");
    NUBO& image = buildOne("IMAGE", "PARAM-_urlPath='tall.png' PARAM-_preloadType='1'");
    ostrel::queueLoader->load();

    ASSERT_TRUE(runBesideLoadsUntil(*this, [&] { return image.width() == 50; }));
    EXPECT_EQ(ostrel::queueLoader->status(), LoadStatus::Loading);
    // The release has to come before finishLoads(), since the queue cannot complete while a
    // picture is held back.
    server.release();
    finishLoads();
    EXPECT_EQ(ostrel::queueLoader->status(), LoadStatus::Completed);
    // READY comes first here because the node was complete before its picture arrived.
    EXPECT_THAT(heard, ElementsAre("log:READY:", "log:DRAWN:"));
}

TEST_F(PictureTest, ImageFollowsTheGlobalDataAndKeepsItsPictureWhenALoadFails) {
    NUBO& image = buildOne("IMAGE", "PARAM-_urlPath='?photo'");
    // Each row holds an address and the width after it. The broken picture leaves the image empty,
    // and the missing one leaves the 50 of the picture before. Only the two loads that succeed
    // send DRAWN.
    const std::pair<const char*, double> steps[] = {
        {"broken.png", 0}, {"tall.png", 50}, {"missing.png", 50}, {"small.png", 8}};
    for (const auto& [address, width] : steps) {
        ostrel::globalData["photo"].data_text = address;
        image.receive("UPDATE");
        finishLoads();
        EXPECT_EQ(image.width(), width) << address;
    }
    EXPECT_THAT(heard, ElementsAre("log:READY:", "log:DRAWN:", "log:DRAWN:"));
}

TEST_F(PictureTest, TabletTakesItsSizeFromChildrenParametersOrStage) {
    const std::string child = "<TABLET-child PARAM-_width='100' PARAM-_height='40' INIT='{x:10, y:5}'/>";
    EXPECT_EQ(buildOne("TABLET", "").localBounds(), (Rect{0, 0, 50, 50}));
    // The child ends at 10 + 100 = 110 and 5 + 40 = 45, and its offset is repeated on the far
    // side, which gives 120 by 50.
    EXPECT_EQ(buildOne("TABLET", "", child).localBounds(), (Rect{0, 0, 120, 50}));
    // A given width goes before the children and comes out whole, while the height still follows
    // the child.
    EXPECT_EQ(buildOne("TABLET", "PARAM-_width='130.5'", child).localBounds(), (Rect{0, 0, 131, 50}));

    NUBO& banner = buildOne("TABLET", "PARAM-_useStageWidth='true' PARAM-_width='40' "
                                      "PROPERTY-_alignment='TC 0 0 stageWidth stageHeight'");
    resize(600, 400);
    // With the stage width in use, _width is what is left free: 600 - 40 = 560, centred at x 20.
    EXPECT_EQ(banner.boundsIn(nullptr), (Rect{20, 0, 560, 50}));
}

TEST_F(PictureTest, TabletPrefersPictureToGradientToColour) {
    const std::string plain = "PARAM-_width='100' PARAM-_height='100' PARAM-_color='0x0000FF' PARAM-_corner='20' "
                              "PARAM-_borderColor='0x00FF00' ";
    buildOne("TABLET", plain);
    // A border colour without a thickness draws no border.
    EXPECT_EQ(pixel(0, 50), blue);
    EXPECT_EQ(pixel(1, 1), black);
    // A corner of 20 is a diameter: with a radius of 10 this pixel lies inside the curve and 1, 1
    // outside. With a radius of 20 both would be outside.
    EXPECT_EQ(pixel(4, 4), blue);
    buildOne("TABLET", plain + "PARAM-_borderThickness='4'");
    EXPECT_EQ(pixel(0, 50), green);

    const std::string gradient = plain + "PARAM-_gradientColors='0xFF0000 0x00FF00' PARAM-_gradientAlphas='1 1' "
                                         "PARAM-_gradientRatios='150 200' PARAM-_gradientRotation='90' ";
    buildOne("TABLET", gradient + "PARAM-_urlPath='broken.png'");
    // The broken picture falls back to the gradient, which runs downwards from red to green.
    EXPECT_EQ(pixel(80, 55), red);
    EXPECT_EQ(pixel(60, 85), green);

    buildOne("TABLET", gradient + "PARAM-_urlPath='tall.png'");
    // The picture is repeated at its own size, not stretched. Its second copy starts at x 50, so
    // 80 is 30 into it and green, and 60 is 10 into it and red, the reverse of the gradient at
    // both points.
    EXPECT_EQ(pixel(80, 55), green);
    EXPECT_EQ(pixel(60, 85), red);
}

} // namespace
} // namespace kestrin
