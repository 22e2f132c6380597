/*
 * Checks when the engine runs delayed calls: their order, their pace at different speeds, and what
 * pausing and killing do to those still waiting. Calls add letters to a log through note, so one
 * string shows both which calls ran and in what order.
 */
#include "TweenFixture.hpp"

namespace kestrin {
namespace {

using DelayedCallTest = TweenFixture;

TEST_F(DelayedCallTest, RunInOrderOfDueTimeThenOfCreation) {
    for (const auto& [seconds, letter] :
         {std::pair{0.2, 'e'}, {0.1, 'c'}, {0.0, 'a'}, {0.1, 'd'}, {-5.0, 'b'}, {0.3, 'z'}})
        engine.delayedCall(seconds, note(letter));
    EXPECT_EQ(log, "");
    engine.advance(0.25);
    EXPECT_EQ(log, "abcde");
}

TEST_F(DelayedCallTest, AChainKeepsItsPaceAtAnySpeedButWithoutDelayTakesOneStepATick) {
    const auto stepsOf = [this](double delay, double speed, double realSeconds) {
        int steps = 0;
        std::function<void()> step = [&] {
            ++steps;
            engine.pauseAll();
            engine.resumeAll();
            engine.delayedCall(delay, step);
        };
        engine.setTimeScale(speed);
        engine.delayedCall(delay, step);
        run(realSeconds);
        // The last step has already scheduled another, which refers to locals of this lambda and
        // must be gone before they are.
        engine.killAll();
        return steps;
    };
    // 14 seconds at half speed are 7 engine seconds, and 7 / 0.07 = 100. At speed 70 the same 7
    // pass in a tenth of a second, so one tick has to run many steps.
    EXPECT_EQ(stepsOf(0.07, 0.5, 14), 100);
    EXPECT_EQ(stepsOf(0.07, 70, 0.1), 100);
    EXPECT_EQ(stepsOf(0, 70, 0.1), 6);
}

TEST_F(DelayedCallTest, EachPausedCallKeepsTheWaitThatItHadLeft) {
    engine.delayedCall(3, note('c'));
    run(1);
    // Holds c with 2 seconds left; calls made afterwards still run. The second pause catches b
    // with 1 left and d with 3, hence the order b, c, d.
    engine.pauseAll();
    engine.delayedCall(1, note('a'));
    engine.delayedCall(6, note('b'));
    engine.delayedCall(8, note('d'));
    run(5);
    engine.pauseAll();
    run(5);
    EXPECT_EQ(log, "a");
    engine.resumeAll();
    for (const auto* expected : {"ab", "abc", "abcd"}) {
        run(0.9);
        EXPECT_NE(log, expected);
        run(0.1);
        EXPECT_EQ(log, expected);
    }
}

TEST_F(DelayedCallTest, APauseInsideACallHoldsTheRestOfTheTick) {
    engine.delayedCall(0.1, [this] { engine.pauseAll(); });
    engine.delayedCall(0.1, note('a'));
    engine.wait(0.1, {.onComplete = note('b')});
    run(1);
    EXPECT_EQ(log, "");
    engine.resumeAll();
    run(0.1);
    EXPECT_EQ(log, "ab");
}

TEST_F(DelayedCallTest, KillingAnOwnersCallsLeavesAllOthers) {
    const char cells[2] = {};
    engine.delayedCall(3, note('x'), &cells[0]);
    engine.delayedCall(1, note('a'), &cells[0]);
    // Runs before the x created next for the same moment, so that call must be dropped in
    // mid-tick.
    engine.delayedCall(
        2, [&] { engine.killCallsOf(&cells[0]); }, &cells[1]);
    engine.delayedCall(2, note('x'), &cells[0]);
    engine.delayedCall(2, note('b'), &cells[1]);
    run(2);
    // These take the places of the killed calls, but not their due times.
    for (const char letter : {'c', 'd', 'e', 'f', 'g'})
        engine.delayedCall(5, note(letter), &cells[0]);
    run(4);
    EXPECT_EQ(log, "ab");
    run(1);
    EXPECT_EQ(log, "abcdefg");
    EXPECT_EQ(engine.waitingCallCount(), 0u);
}

TEST_F(DelayedCallTest, AnObjectIsHeldByItsCallsUntilItsTweensAreKilled) {
    engine.delayedCall(1, note('x'), clip.get());
    const std::weak_ptr weak = std::exchange(clip, nullptr);
    ASSERT_FALSE(weak.expired());
    // The temporary lock keeps the object alive during the call and lets go at the end of the
    // statement.
    engine.killTweensOf(*weak.lock());
    EXPECT_TRUE(weak.expired());
    run(1);
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace kestrin
