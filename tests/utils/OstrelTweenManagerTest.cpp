/*
 * Compiles the text notation for animations and plays the results on a small component. compile()
 * shows the pieces made from a text, while add() stores a text under a type and play() runs what
 * is stored for that type. Pieces joined by a plus run one after the other, and the events after
 * the bar are sent at the end, where the "out" listener records them. The frame clock moves on
 * only in wait(), so a test can look at a position halfway.
 */
#include "utils/OstrelTweenManager.hpp"

#include "runtime/tween/TweenEngine.hpp"
#include "support/ostrel/LayoutTest.hpp"

namespace kestrin {
namespace {

class OstrelTweenManagerTest : public LayoutTest {
protected:
    OstrelTweenManagerTest() {
        // The box comes second, which gives it the id 1; the expression with -id in the first test
        // needs an id other than 0.
        build("<NUBO-stage><NUBO-first/><NUBO-box/></NUBO-stage>");
        listen("out");
    }

    NUBO& box() { return node("box"); }
    std::vector<TweenPiece> compile(std::string_view text) {
        return OstrelTweenManager::buildTween(text, box(), box());
    }
    void add(const std::string& type, std::string_view text, bool onlyIfIdle = false) {
        OstrelTweenManager::addTween(type, &box(), &box(), text, onlyIfIdle);
    }
    void play(std::string_view type, bool reversed = false, bool keep = false) {
        OstrelTweenManager::executeTween(type, box(), reversed, keep);
    }

    /// The properties of every piece.
    Value propertiesOf(std::string_view text) {
        Value::List list;
        for (const TweenPiece& piece : compile(text))
            list.emplace_back(piece.obj.properties);
        return list;
    }
};

TEST_F(OstrelTweenManagerTest, CompilesNotationPresetsAndExpressions) {
    ostrel::dpiScale = 1.5;
    ostrel::tweens = {{"SHADOW", "dropShadowFilter:{blurX:<5*dpiScale>}"}, {"SHADOW2", "y:2"}, {"TWO", "{x:1}+{x:2}"}};
    box().setField("_autoWidth", 30);
    // Numbers worked out here are 5 * 1.5 = 7.5 for the blur and -1 * 30 = -30 for y. SHADOW is
    // also the beginning of SHADOW2, so preset names must be matched whole. A preset used a second
    // time in one text gives an empty piece, which still keeps its place in the sequence.
    const std::pair<const char*, const char*> cases[] = {
        {R"({x:0, "y": -1.5, visible:true, onUpdate:1})", R"([{"x":0,"y":-1.5,"visible":true}])"},
        {R"({tint:0x99aAfF}+{tint:"0x999999"}+{tint:null})",
         R"([{"tint":"0x99aAfF"},{"tint":"0x999999"},{"tint":null}])"},
        {"{a:[{b:1}, {c:[[{d:2}]]}], e:3}", R"([{"a":[{"b":1},{"c":[[{"d":2}]]}],"e":3}])"},
        {"{SHADOW2, SHADOW}", R"([{"y":2,"dropShadowFilter":{"blurX":7.5}}])"},
        {"TWO+{x:3}", R"([{"x":1},{"x":2},{"x":3}])"},
        {"{x:<(stageWidth - width)/2 + stageHeight>, y:<-id*_autoWidth>}", R"([{"x":880,"y":-30}])"},
        {"{SHADOW2}+{SHADOW2}+{x:1}", R"([{"y":2},{},{"x":1}])"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(propertiesOf(text).toJson(), Value::fromJson(expected)->toJson()) << text;
}

TEST_F(OstrelTweenManagerTest, APieceThatCannotBeReadIsAnEmptyStepThatStillCompletes) {
    for (const std::string text :
         {"{}", "{x:1} +{x:2}", "{x:1,}", "{a:word}", "{x:<1/0>}", "{x:<id+id>}", "{x:<_autoHeight>}", "{x:<max(1,2)>}",
          "{x:<1}", "{tint:0x12345678}", "{a:[1,2]}", "5", ""}) {
        const auto pieces = compile(text + "|out:DONE");
        // The space before the plus in one of the texts means that it is not split, so it too
        // counts as a single piece that cannot be read.
        ASSERT_EQ(pieces.size(), 1u) << text;
        EXPECT_TRUE(pieces[0].obj.properties.empty()) << text;
        EXPECT_TRUE(pieces[0].obj.options.onComplete) << text;
    }
}

TEST_F(OstrelTweenManagerTest, CurvesAreFoundByNameOrFallBackToTheDefault) {
    tweens().customEases["tenth"] = [](double) { return 0.1; };
    for (const auto& [name, x] :
         {std::pair{"Cubic.easeIn", 12.5}, {"CustomEase.tenth", 10}, {"CustomEase.none", 75}, {"Odd", 75}}) {
        // Without this the entries of earlier rounds would still be stored under GO and run beside
        // the new one.
        box().tweenArray.clear();
        add("GO", "{x:0}+{x:100, time:<2/2>, ease:\"" + std::string(name) + "\"}");
        play("GO");
        // Half of the one second has passed: the cubic curve gives 0.5³ = 0.125 and so 12.5, and
        // the default gives 1 - 0.5² = 0.75 and so 75.
        wait(0.5);
        EXPECT_NEAR(box().x(), x, 1e-6) << name;
    }
}

TEST_F(OstrelTweenManagerTest, EntriesOfATypeRunSideBySideNewestFirst) {
    add("SHOW", "{x:10, time:1}|out:OLD out:TOO|out:IGNORED");
    add("SHOW.2", "{y:5, time:0.25}+{y:10, time:0.25, delay:0.5}|out:NEW");
    add("SHOW.3", "");
    // A suffix tells entries apart when they are added, but playing needs the bare type, so
    // nothing starts here.
    play("SHOW.2");
    EXPECT_FALSE(tweens().isTweening(box()));
    play("SHOW");
    wait(1);
    EXPECT_EQ(box().position(), (Point{10, 10}));
    // Both sequences end after one second, the newer as 0.25 + 0.5 + 0.25, so the order within
    // that moment shows which was started first. Events after a second bar are left out.
    EXPECT_EQ(heard, (std::vector<std::string>{"out:NEW:", "out:OLD:", "out:TOO:"}));
}

TEST_F(OstrelTweenManagerTest, KeptTimelinesAreReplayedInPlaceOfNewOnes) {
    add("OPEN", "{x:100, time:1}|out:OPEN");
    play("OPEN", false, true);
    wait(1);
    add("OPEN", "{y:100}");
    // The kept timeline runs backwards and the entry with y:100 stays unused, which is why y is
    // still 0 at the end.
    play("OPEN", true);
    wait(1);
    EXPECT_EQ(box().x(), 0);
    play("OPEN");
    wait(1);
    EXPECT_EQ(box().position(), (Point{100, 0}));
    // The two forward runs each sent the event; the reversed one sent none.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(OstrelTweenManagerTest, ReversingNewTimelinesAppliesOnlyTheirInstantPieces) {
    add("OPEN", "{x:5}+{x:100, time:1}+{y:7}|out:OPEN");
    play("OPEN", true);
    wait(2);
    // x stays at 5 because the timed piece to 100 is skipped, while the instant piece after it
    // still sets y.
    EXPECT_EQ(box().position(), (Point{5, 7}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(OstrelTweenManagerTest, AThrowTakesItsOwnTimeAndHoldsBackWhatWaitsForIdleness) {
    add("FLING", "{throwProps:{x:400}}");
    add("NUDGE", "{y:5}", true);
    play("FLING");
    // The throw names no duration, yet it is still running at 1.9 seconds and over at 2.
    wait(1.9);
    play("NUDGE");
    EXPECT_EQ(box().y(), 0);
    wait(0.1);
    play("NUDGE");
    EXPECT_EQ(box().position(), (Point{400, 5}));
}

TEST_F(OstrelTweenManagerTest, ADisposedComponentFinishesItsAnimationAndIsThenFreed) {
    add("GO", "{x:100, time:1}|out:DONE");
    play("GO", false, true);
    const std::weak_ptr weak = share(&box());
    root().refreshNubo(false, 1);
    wait(1);
    EXPECT_EQ(heard.size(), 1u);
    // The timeline was played with keep set, so this also shows that a kept timeline does not hold
    // its component in memory.
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace kestrin
