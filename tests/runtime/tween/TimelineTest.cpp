/*
 * Checks that the steps of a timeline run one after another, each after its own delay, and what
 * becomes of them when the timeline is reversed, replayed or loses steps. Going backwards undoes
 * the steps in turn, and the completion callbacks add their letters only on the way forwards.
 */
#include "TweenFixture.hpp"

namespace kestrin {
namespace {

using TimelineTest = TweenFixture;

TEST_F(TimelineTest, PlaysStepsInTurnBackAgainAndForwardsAgain) {
    const auto timeline = engine.timeline();
    timeline->to(*clip, 1, {{"x", 10}}, {.onComplete = note('a')})
        .to(*clip, 1, {{"x", 30}},
            {.delay = 1, .ease = ease::linear, .overwrite = Overwrite::All, .onComplete = note('b')});
    for (const auto* expectedLog : {"ab", "abab"}) {
        run(1.5);
        // 1.5 lies in the second step's delay, which lasts from 1 to 2, so x stays at the first
        // step's end.
        EXPECT_EQ(clip->x(), 10);
        run(1);
        EXPECT_NEAR(clip->x(), 20, close);
        run(1);
        EXPECT_EQ(clip->x(), 30);
        timeline->reverse();
        run(1.5);
        EXPECT_EQ(clip->x(), 10);
        run(1.5);
        EXPECT_EQ(clip->x(), 0);
        EXPECT_EQ(log, expectedLog);
        timeline->play();
    }
}

TEST_F(TimelineTest, AnInstantStepAppliesWhenMadeAndAgainAtALaterTurn) {
    engine.timeline()
        ->to(*clip, 0, {{"y", 5}}, {.onComplete = note('a')})
        .to(*clip, 1, {{"x", 100}})
        .to(*clip, 0, {{"x", 20}}, {.onComplete = note('b')});
    EXPECT_EQ(clip->position(), (Point{20, 5}));
    EXPECT_EQ(log, "a");

    clip->setY(8);
    run(0.5);
    // Eased out, half the time is three quarters of the way: 20 + 80 * 0.75 = 80.
    EXPECT_NEAR(clip->x(), 80, close);
    run(0.5);
    // The leading instant step is not applied again, so y keeps its 8.
    EXPECT_EQ(clip->position(), (Point{20, 8}));
    EXPECT_EQ(log, "ab");
}

TEST_F(TimelineTest, RunsBackToTheStateThatItsLeadingInstantStepsSet) {
    const auto fadeIn = engine.timeline();
    fadeIn->set(*clip, {{"autoAlpha", 0}}).to(*clip, 1, {{"autoAlpha", 1}});
    run(1);
    fadeIn->reverse();
    run(2);
    EXPECT_FALSE(clip->visible());
}

TEST_F(TimelineTest, AnInstantTimelineIsUndoneOnlyAfterItHasPlayed) {
    const auto timeline = engine.timeline();
    timeline->set(*clip, {{"x", 5}}).reverse();
    run(1);
    // Nothing has been played yet, so there is nothing to go back through.
    EXPECT_EQ(clip->x(), 5);
    timeline->play();
    run(1);
    timeline->reverse();
    run(1);
    EXPECT_EQ(clip->x(), 0);
}

TEST_F(TimelineTest, AReplayTakesBackWhatWasTakenOver) {
    const auto timeline = engine.timeline();
    timeline->to(*clip, 1, {{"x", 100}});
    run(0.5);
    engine.to(*clip, 5, {{"x", -100}});
    run(1);
    timeline->reverse();
    run(5);
    // The replay takes x back from the longer tween, which would otherwise pull it to -100.
    EXPECT_EQ(clip->x(), 0);
}

TEST_F(TimelineTest, KillingATargetReachesItsStepsAndLeavesTheOthersOnTime) {
    for (const auto ending : {TweenEngine::Ending::Stop, TweenEngine::Ending::Complete}) {
        const bool completes = ending == TweenEngine::Ending::Complete;
        const auto other = std::make_shared<Clip>();
        engine.timeline()
            ->to(*other, 1, {{"x", 10}}, {.onComplete = note('a')})
            .to(*clip, 1, {{"x", 10}}, {.onComplete = note('b')})
            .to(*other, 1, {{"y", 10}}, {.onComplete = note('c')});
        engine.killTweensOf(*other, ending);
        EXPECT_FALSE(engine.isTweening(*other));
        EXPECT_TRUE(engine.isTweening(*clip));
        // The clip's step keeps its turn, from 1 to 2 seconds, although the step before it is
        // gone.
        run(1.5);
        EXPECT_EQ(std::exchange(log, {}), completes ? "ac" : "");
        run(2);
        EXPECT_EQ(std::exchange(log, {}), "b");
        EXPECT_EQ(other->position(), (completes ? Point{10, 10} : Point{}));
    }
}

} // namespace
} // namespace kestrin
