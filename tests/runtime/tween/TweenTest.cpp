/*
 * Drives single tweens and the engine as a whole through delays, takeovers, pauses, time scales,
 * jumps and failing callbacks, and reads the result from the clip's fields and the letters in the
 * log. Time passes only through run() and advance(), so positions can be worked out by hand. A
 * tween that names no ease slows towards its end and has made three quarters of its change at half
 * time.
 */
#include "TweenFixture.hpp"

namespace kestrin {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutToExactlyItsEnd) {
    const auto tween = engine.to(*clip, 0.7, {{"x", 200}, {"nothing", 1}}, {.delay = 0.1, .onComplete = note('c')});
    run(0.05);
    clip->setX(100);
    run(0.4);
    // 0.45 less the delay of 0.1 is half of 0.7. The start is the 100 set during the delay, so x
    // is 100 + 100 * 0.75 = 175.
    EXPECT_NEAR(clip->x(), 175, close);
    run(0.35);
    EXPECT_EQ(clip->x(), 200);
    EXPECT_EQ(tween->elapsed(), 0.7);
    EXPECT_FALSE(engine.isTweening(*clip));
    EXPECT_FALSE(clip->hasField("nothing"));
    run(1);
    EXPECT_EQ(log, "c");
}

TEST_F(TweenTest, WithoutDurationAppliesWhenMadeUnlessDelayed) {
    engine.to(*clip, 0, {{"x", 5}}, {.onComplete = note('a')});
    engine.to(*clip, 0, {{"y", 5}}, {.delay = 1, .onComplete = note('b')});
    EXPECT_EQ(clip->position(), (Point{5, 0}));
    EXPECT_EQ(log, "a");
    run(1);
    EXPECT_EQ(clip->position(), (Point{5, 5}));
    EXPECT_EQ(log, "ab");
}

TEST_F(TweenTest, OverwriteModes) {
    const auto outcome = [this](Overwrite mode) {
        clip->setPosition({});
        log.clear();
        engine.to(*clip, 2, {{"x", 100}, {"y", 100}}, {.ease = ease::linear, .onComplete = note('a')});
        engine.to(*clip, 1, {}, {.delay = 2, .onComplete = note('b')});
        run(1);
        // After one second both fields stand at 50. Shared takes only x away, All ends both tweens
        // with their callbacks unheard, and None lets the first tween go on writing x over the 7.
        engine.to(*clip, 0, {{"x", 7}}, {.overwrite = mode});
        run(3);
        return std::tuple(roundToInt(clip->x()), roundToInt(clip->y()), log);
    };
    EXPECT_EQ(outcome(Overwrite::Shared), std::tuple(7, 100, "ab"));
    EXPECT_EQ(outcome(Overwrite::All), std::tuple(7, 50, ""));
    EXPECT_EQ(outcome(Overwrite::None), std::tuple(100, 100, "ab"));
}

TEST_F(TweenTest, OfTweensMadeInOneFrameTheLastWins) {
    engine.to(*clip, 1, {{"autoAlpha", 0}});
    // autoAlpha and alpha write the same field under different names, and the later tween has to
    // win.
    engine.set(*clip, {{"alpha", 0.5}});
    run(1);
    EXPECT_EQ(clip->alpha(), 0.5);

    engine.to(*clip, 2, {{"x", 100}}, {.overwrite = Overwrite::All});
    engine.to(*clip, 1, {{"x", -100}}, {.overwrite = Overwrite::All});
    run(2);
    EXPECT_EQ(clip->x(), -100);
}

TEST_F(TweenTest, PauseAllHoldsWhatExistsAndNewTweensRunAndTakeOver) {
    engine.to(*clip, 1, {{"x", 100}, {"y", 100}}, {.ease = ease::linear});
    run(0.5);
    engine.pauseAll();
    engine.to(*clip, 1, {{"y", 7}});
    run(2);
    EXPECT_NEAR(clip->x(), 50, close);
    engine.resumeAll();
    run(0.5);
    // x goes on from 50 once resumed, while y was taken over during the pause.
    EXPECT_EQ(clip->position(), (Point{100, 7}));
}

TEST_F(TweenTest, TimeScalesMultiplyAndAStallCountsAsAQuarterSecond) {
    const auto tween = engine.wait(100);
    engine.advance(3600);
    EXPECT_EQ(tween->elapsed(), 0.25);
    engine.setTimeScale(4);
    engine.setTimeScale(notANumber);
    tween->setTimeScale(0.5);
    run(1);
    // 4 * 0.5 for one second adds 2 to the 0.25; the scale that is not a number was ignored.
    EXPECT_NEAR(tween->elapsed(), 2.25, close);
    tween->setTimeScale(0);
    run(1);
    EXPECT_NEAR(tween->elapsed(), 2.25, close);
}

TEST_F(TweenTest, CanBePutAnywhereCompletedAndReversedAfterItsEnd) {
    clip->setX(33);
    const auto tween =
        engine.to(*clip, 2, {{"x", 100}}, {.ease = ease::linear, .from = {{"x", 0}}, .onComplete = note('c')});
    tween->setProgress(0.75);
    EXPECT_EQ(clip->x(), 75);
    tween->setElapsed(0.5);
    run(0.5);
    EXPECT_NEAR(clip->x(), 50, close);

    tween->pause();
    // Works on a paused tween too, and the second call reports nothing.
    tween->complete();
    tween->complete();
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(log, "c");

    tween->reverse();
    run(1);
    EXPECT_NEAR(clip->x(), 50, close);
    run(1);
    EXPECT_EQ(clip->x(), 0);
    EXPECT_FALSE(tween->isActive());
    EXPECT_EQ(log, "c");

    tween->play();
    tween->setProgress(1);
    // A jump to the end leaves the callback to the next tick, and a tick of no length is enough.
    EXPECT_EQ(log, "c");
    engine.advance(0);
    EXPECT_EQ(log, "cc");
}

TEST_F(TweenTest, RepeatsForEverUntilTakenOver) {
    engine.to(*clip, 1, {{"x", 100}}, {.ease = ease::linear, .repeat = TweenOptions::forever});
    run(5.25);
    EXPECT_NEAR(clip->x(), 25, close);
    engine.set(*clip, {{"x", 0}});
    // x was the tween's only field, so losing it ends the tween.
    EXPECT_FALSE(engine.isTweening(*clip));
}

TEST_F(TweenTest, HoldsTargetAndOwnerOnlyWhileItRuns) {
    auto owner = std::make_shared<Object>();
    const auto tween = engine.to(*clip, 1, {{"x", 1}}, {.owner = owner.get(), .onComplete = note('c')});
    const std::weak_ptr weakClip = std::exchange(clip, nullptr);
    const std::weak_ptr weakOwner = std::exchange(owner, nullptr);
    run(0.5);
    EXPECT_FALSE(weakClip.expired() || weakOwner.expired());
    run(0.5);
    EXPECT_TRUE(weakClip.expired() && weakOwner.expired());

    // The target is gone by now, so the replay has nothing to move and reports nothing.
    tween->reverse();
    run(1);
    tween->play();
    run(1);
    EXPECT_EQ(log, "c");
}

TEST_F(TweenTest, AKillOrPauseInACallbackHoldsForTheRestOfTheTick) {
    for (const auto stop : {&TweenEngine::pauseAll, &TweenEngine::killAll}) {
        engine.timeline()->wait(0.1, {.onComplete = [&] { (engine.*stop)(); }}).wait(0.01, {.onComplete = note('a')});
        engine.wait(0.1, {.onComplete = note('b')});
        // One tick is long enough for all three waits, so whatever comes after the stopping
        // callback has to notice it within the same tick.
        engine.advance(0.25);
        EXPECT_EQ(log, "");
        engine.resumeAll();
        run(1);
        EXPECT_EQ(std::exchange(log, {}), stop == &TweenEngine::pauseAll ? "ab" : "");
    }
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItself) {
    const auto fail = [] { throw std::runtime_error("broken handler"); };
    engine.delayedCall(0.1, fail);
    engine.timeline()->wait(0.1, {.onComplete = fail}).wait(0.1, {.onComplete = note('a')});
    testing::internal::CaptureStderr();
    engine.advance(0.25);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("broken handler"), std::string::npos);
    EXPECT_EQ(log, "a");
}

TEST_F(TweenTest, TellsHowLongTheLoopMaySleep) {
    EXPECT_EQ(engine.secondsUntilNextTick(), std::nullopt);
    engine.delayedCall(60, note('a'));
    // The sleep stays under the quarter of a second that one tick can count, or a long wait would
    // run late.
    EXPECT_LT(engine.secondsUntilNextTick().value(), 0.25);
    engine.setTimeScale(2);
    engine.to(*clip, 1, {{"x", 1}}, {.delay = 0.1});
    // At double speed a delay of 0.1 is over in 0.05.
    EXPECT_EQ(engine.secondsUntilNextTick(), 0.05);
    run(0.1);
    EXPECT_EQ(engine.secondsUntilNextTick(), 0);
    engine.pauseAll();
    EXPECT_EQ(engine.secondsUntilNextTick(), std::nullopt);
}

} // namespace
} // namespace kestrin
