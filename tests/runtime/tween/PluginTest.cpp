/*
 * Puts properties written as JSON through a linear tween of one second and checks the clip half
 * way, where a plain field stands at the mean of its start and its end. halfOf() drops whatever
 * the engine was running without finishing it, so a second call on the same clip starts from the
 * state that the first one left. Tests that need the end call complete() on the returned handle or
 * run the rest.
 */
#include "TweenFixture.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/tween/Sizable.hpp"
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin {
namespace {

class PluginTest : public TweenFixture {
protected:
    PluginTest() { clip = makeBox<Clip>(); }

    /// 100 wide and 50 high.
    template <class Kind>
    static std::shared_ptr<Kind> makeBox() {
        auto box = std::make_shared<Kind>();
        box->graphics().beginFill(0);
        box->graphics().drawRect({0, 0, 100, 50});
        box->graphics().endFill();
        return box;
    }

    /// Plays the first half of a linear tween of one second.
    TweenHandle halfOf(std::string_view json) {
        engine.killAll();
        auto tween = engine.to(*clip, 1, Value::fromJson(json)->map(), {.ease = ease::linear});
        // One advance counts for no more than a quarter of a second, so half a second takes two.
        engine.advance(0.25);
        engine.advance(0.25);
        return tween;
    }
};

TEST_F(PluginTest, MovesFieldsToTheRightPlaceHalfWay) {
    // The less plain numbers, at time 0.5: the skewed box is 100 + 50 sin 45° wide; gravity gives
    // y = -100 * 0.5 + 80 * 0.25 / 2 = -40; friction 0.1 keeps nine tenths of the speed every
    // thirtieth of a second, 100 * (1 - 0.9^15) / (30 * -ln 0.9) = 25.1236; a throw brakes to rest
    // over the second, 80 * 0.5 - 80 * 0.25 / 2 = 30, and max cuts the running y to 20. Around a
    // point, x is where the point itself goes, here 110 half way.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scale":3})", R"({"scaleX":2,"scaleY":2})"},
        {R"({"setSize":{"width":200}})", R"({"width":150,"height":50})"},
        {R"({"setActualSize":{"height":150}})", R"({"width":100,"height":100})"},
        {R"({"transformMatrix":{"tx":10,"y":20,"rotation":180,"scaleX":3}})",
         R"({"x":5,"y":10,"rotation":90,"scaleX":2,"scaleY":1})"},
        {R"({"transformMatrix":{"a":0,"b":1,"c":-1,"d":0}})", R"({"rotation":45,"scaleX":1})"},
        {R"({"transformMatrix":{"skewX":-90}})", R"({"width":135.3553,"height":35.3553})"},
        {R"({"physics2D":{"velocity":100,"angle":-90,"gravity":80,"acceleration":16,"accelerationAngle":0}})",
         R"({"x":2,"y":-40})"},
        {R"({"physics2D":{"velocity":100,"friction":0.1}})", R"({"x":25.1236,"y":0})"},
        {R"({"physicsProps":{"rotation":{"velocity":40,"acceleration":80}}})", R"({"rotation":30})"},
        {R"({"throwProps":{"x":80,"y":{"velocity":80,"max":20}}})", R"({"x":30,"y":20})"},
        {R"({"transformAroundCenter":{"scale":3}})", R"({"x":-50,"y":-25,"scaleX":2})"},
        {R"({"transformAroundPoint":{"point":{"x":100,"y":0},"rotation":180,"x":120}})", R"({"x":110,"y":-100})"},
        {R"({"x":"junk","y":null,"tint":{},"blurFilter":3,"throwProps":4,"frameLabel":"none"})", R"({"x":0,"y":0})"},
    };
    for (const auto& [properties, expected] : cases) {
        clip = makeBox<Clip>();
        halfOf(properties);
        const Value fields = *Value::fromJson(expected);
        for (const auto& [field, value] : fields.map())
            EXPECT_NEAR(clip->getField(field)->toNumber(), value.toNumber(), 1e-3) << properties << ' ' << field;
    }
}

TEST_F(PluginTest, AutoAlphaHidesOnlyAtZero) {
    const auto tween = halfOf(R"({"autoAlpha":0})");
    EXPECT_TRUE(clip->visible());
    tween->complete();
    EXPECT_FALSE(clip->visible());
    // Visibility has to return while alpha is still growing, not at the end.
    halfOf(R"({"autoAlpha":1})");
    EXPECT_TRUE(clip->visible());
}

TEST_F(PluginTest, ATintKeepsItsHueAsItComesAndGoes) {
    const auto tween = halfOf(R"({"tint":"0xFE0000"})");
    EXPECT_EQ(clip->tint(), (Tint{0xFE0000, 0.5}));
    tween->complete();
    halfOf(R"({"tint":254})");
    // With a tint already in place the channels are mixed: red falls from 254 and blue rises to
    // 254, and both are at 127, 0x7F.
    EXPECT_EQ(clip->tint(), (Tint{0x7F007F, 1}));
    halfOf(R"({"tint":null})");
    EXPECT_EQ(clip->tint(), (Tint{0x7F007F, 0.5}));
    run(0.5);
    EXPECT_EQ(clip->tint(), Tint{});
}

TEST_F(PluginTest, FramesByNumberAndByLabel) {
    clip->addChildToFrames(std::make_shared<Clip>(), 1, 21);
    clip->labelFrame(3, "open");
    halfOf(R"({"frame":21})");
    EXPECT_EQ(clip->currentFrame(), 11);
    halfOf(R"({"frameLabel":"open"})");
    EXPECT_EQ(clip->currentFrame(), 7);
}

TEST_F(PluginTest, FiltersGrowInGoOnFromWhereTheyAreAndComeOff) {
    halfOf(R"({"blurFilter":{"blurX":10}, "dropShadowFilter":{"distance":8,"color":"0x112233"},
               "glowFilter":{"inner":true}, "bevelFilter":{"angle":10}})");
    // Colour, angle and inner hold in full at once, while sizes and alphas grow.
    const BevelFilter bevel{
        .blurX = 2, .blurY = 2, .distance = 2, .angle = 10, .highlightAlpha = 0.5, .shadowAlpha = 0.5};
    EXPECT_EQ(clip->filters(),
              (Filters{BlurFilter{5, 0}, DropShadowFilter{.blurX = 2, .blurY = 2, .alpha = 0.5, .color = 0x112233},
                       GlowFilter{.blurX = 3, .blurY = 3, .alpha = 0.5, .inner = true}, bevel}));

    const auto tween =
        halfOf(R"({"blurFilter":{"blurX":0}, "dropShadowFilter":{"remove":true}, "glowFilter":{"remove":true}})");
    EXPECT_EQ(clip->filters().at(0), Filter(BlurFilter{2.5, 0}));
    tween->complete();
    // The blur goes because it reached zero and the next two because they were told to; the bevel
    // stays half grown, as its tween was killed.
    EXPECT_EQ(clip->filters(), Filters{bevel});
}

TEST_F(PluginTest, MotionBlurFollowsTheSpeedAndEndsWithTheMove) {
    const auto tween = halfOf(R"({"motionBlur":{"strength":2}, "x":-600})");
    // Speed counts, not the length of a tick: 600 a second is 10 per sixtieth, times strength 2 is
    // 20, though each tick moved the clip by 150.
    EXPECT_EQ(clip->filters(), (Filters{BlurFilter{20, 0}}));
    tween->complete();
    EXPECT_TRUE(clip->filters().empty());
}

TEST_F(PluginTest, ScrollRectStartsFromTheWholeContent) {
    halfOf(R"({"scrollRect":{"x":40,"height":10}})");
    EXPECT_EQ(clip->scrollRect(), (Rect{20, 0, 100, 30}));
}

TEST_F(PluginTest, SizesGoThroughTheTargetsOwnOperations) {
    struct Panel : Clip, Sizable {
        void setSize(double width, double height) override { asked = {width, height}; }
        void setActualSize(double width, double height) override { actual = {width, height}; }
        Point asked;
        Point actual;
    };
    const auto panel = makeBox<Panel>();
    clip = panel;
    halfOf(R"({"setSize":{"width":200}, "setActualSize":{"height":150}})");
    EXPECT_EQ(panel->asked, (Point{150, 50}));
    EXPECT_EQ(panel->actual, (Point{100, 100}));
    EXPECT_EQ(panel->scaleX(), 1);
}

TEST_F(PluginTest, QuaternionsTakeTheShortWayAlongTheSphere) {
    // Both signs turned give the same rotation, a quarter turn, so half way is 45 degrees, made of
    // the sine and cosine of 22.5.
    halfOf(R"({"quaternions":{"pose":{"z":-1,"w":-1}}})");
    EXPECT_NEAR(clip->getField("pose")->get("z").toNumber(), std::sin(toRadians(22.5)), close);
    EXPECT_NEAR(clip->getField("pose")->get("w").toNumber(), std::cos(toRadians(22.5)), close);
}

TEST_F(PluginTest, AMovingEndIsReachedWhereverItHasGone) {
    double destination = 100;
    engine.to(*clip, 1, {}, {.ease = ease::linear, .movingEnds = {{"x", [&] { return destination; }}}});
    run(0.5);
    EXPECT_NEAR(clip->x(), 50, close);
    destination = -30;
    run(0.5);
    EXPECT_EQ(clip->x(), -30);
}

TEST_F(PluginTest, AThrowLastsAsLongAsItsSlowestFieldWithinLimits) {
    const auto duration = [](std::string_view json) { return plugins::throwDuration(*Value::fromJson(json)); };
    // A field lasts velocity / resistance: 400 in 2 seconds means 200 by default, and y's own
    // resistance beats the shared one with 30 / 10 = 3. The result stays between 0.25 and 10.
    EXPECT_EQ(duration(R"({"x":-400,"y":100})"), 2);
    EXPECT_EQ(duration(R"({"resistance":1000,"x":500,"y":{"velocity":30,"resistance":10}})"), 3);
    EXPECT_EQ(duration(R"({"x":0})"), 0.25);
    EXPECT_EQ(duration(R"({"x":5,"resistance":0})"), 10);
}

} // namespace
} // namespace kestrin
