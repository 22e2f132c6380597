/*
 * Checks the shared helpers of ostrel: number formats, random draws, directions, signals,
 * placeholders and the preloader. Most are plain calls compared with tables of expected results.
 * Signals and the preloader are global state, so the signal test uses a name of its own and the
 * preloader fixture clears its pointer when it ends.
 */
#include "framework/ostrel.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/display/Clip.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "ui/core/NUBO.hpp"

#include <gmock/gmock.h>
#include <set>

namespace kestrin {
namespace {

TEST(Hub, FormatsTimesAndCounters) {
    // Seconds are cut, not rounded: 61.9 gives 01:01. The hours appear from 3600 on and may grow
    // past two digits.
    const std::pair<double, std::string> times[] = {
        {0, "00:00"},       {59, "00:59"},       {61.9, "01:01"},       {3599, "59:59"},
        {3600, "01:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, expected] : times)
        EXPECT_EQ(ostrel::convertToHHMMSS(seconds), expected) << seconds;

    const std::tuple<std::uint32_t, std::string, std::string> counters[] = {
        {0, "00", "0000"},    {7, "07", "0007"},    {10, "10", "0010"},     {42, "42", "0042"},
        {123, "123", "0123"}, {999, "999", "0999"}, {1000, "1000", "1000"}, {12345, "12345", "12345"},
    };
    for (const auto& [value, two, four] : counters) {
        EXPECT_EQ(ostrel::doubleDigitFormat(value), two);
        EXPECT_EQ(ostrel::quadDigitFormat(value), four);
    }
}

TEST(Hub, DrawsWholeNumbersAndMeasuresDirectionsDownTheScreen) {
    const Random random(7); // the draws' source while it lives
    EXPECT_EQ(ostrel::randomizeNumber(3, 3), 3);
    // With the limits the wrong way round the first one is returned.
    EXPECT_EQ(ostrel::randomizeNumber(0, -1), 0);
    std::set<double> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(ostrel::randomizeNumber(0, 10));
    // Both limits can be drawn. With 500 draws from eleven numbers a gap is very unlikely, and the
    // fixed seed makes the outcome repeatable.
    EXPECT_EQ(drawn, (std::set<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    EXPECT_EQ(ostrel::point_direction(0, 0, 1, 0), 0);
    // The y axis points down, so 90 is below and -90 above. Two equal points have no direction and
    // give 0.
    EXPECT_EQ(ostrel::point_direction(0, 0, 0, 1), 90);
    EXPECT_EQ(ostrel::point_direction(0, 0, -1, 0), 180);
    EXPECT_EQ(ostrel::point_direction(0, 0, 0, -1), -90);
    EXPECT_EQ(ostrel::point_direction(2, 2, 2, 2), 0);
}

struct Listener : NUBO {
    std::vector<std::string> heard;
    void handlerNubo(DispatchMessage& message) override { heard.push_back(message.signal); }
};

TEST(Hub, KeepsASignalWhenItsLastHandlerLeaves) {
    const auto first = std::make_shared<Listener>();
    const auto second = std::make_shared<Listener>();
    ostrel::addSignal("hub-test", first.get(), &NUBO::handlerNubo);
    ostrel::addSignal("hub-test", first.get(), &NUBO::handlerNubo);
    ostrel::addSignal("hub-test", second.get(), &NUBO::handlerNubo);
    // One removal must undo both registrations of first, which therefore hears nothing from A.
    ostrel::removeSignal("hub-test", first.get(), &NUBO::handlerNubo);
    first->dispatchNuboEvent("hub-test:A");
    ostrel::removeSignal("hub-test", second.get(), &NUBO::handlerNubo);
    first->dispatchNuboEvent("hub-test:B");

    // B finds no handler left, but the entry for the signal stays in the map.
    EXPECT_TRUE(ostrel::signals.contains("hub-test"));
    EXPECT_TRUE(first->heard.empty());
    EXPECT_THAT(second->heard, testing::ElementsAre("hub-test"));
}

TEST(Hub, FillsPlaceholders) {
    // The text of loop holds its own placeholder, so each filling produces another. Filling stops
    // after 21 rounds, which leaves 21 times x and the last placeholder.
    const GlobalData data{{"p", {.id = 3, .data_text = "Лесной"}}, {"loop", {.data_text = "x[loop:data_text]"}}};
    // A number in third place limits the whole text up to that point, in characters: "Level " has
    // six, so 8 leaves two letters of the value, then dots, and drops the rest. Text in place of
    // the number counts as 0. An unknown name gives nothing, and a malformed placeholder stays as
    // written.
    const std::pair<std::string, std::string> cases[] = {
        {"Page [p:id]", "Page 3"},
        {"x[p:none]y[q:id]z", "xyz"},
        {"Level [p:data_text:8] and [p:id]", "Level Ле..."},
        {"[p:data_text:x]", "..."},
        {"[p]", "Лесной"},
        {"[page-2:id] [p id] [p:id:5:1] [p:] []", "[page-2:id] [p id] [p:id:5:1] [p:] []"},
        {"[loop:data_text]", std::string(21, 'x') + "[loop:data_text]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ostrel::parseVariable(text, data), expected);
}

class Preloader : public HeadlessTest {
protected:
    Preloader() {
        ostrel::preloader = stage().addNew<Clip>();
        // Each of the 100 frames gets its own child, so the frame number can be read as a
        // percentage.
        for (int frame = 1; frame <= 100; ++frame)
            ostrel::preloader->addChildToFrames(std::make_shared<Clip>(), frame, frame);
    }
    ~Preloader() override { ostrel::preloader = nullptr; }

    Clip& clip() { return *ostrel::preloader; }
};

TEST_F(Preloader, MovesTowardsItsFrameAndFadesOutOnlyWhenComplete) {
    int done = 0;
    const auto onDone = [&] { ++done; };
    ostrel::updatePreloader(0.5, 1, onDone, "Speed Test");
    wait(0.25);
    EXPECT_GT(clip().currentFrame(), 1);
    EXPECT_LT(clip().currentFrame(), 50);
    wait(0.25);
    EXPECT_EQ(clip().currentFrame(), 50);

    ostrel::updatePreloader(1, 0.5, onDone, "Complete");
    wait(0.5);
    EXPECT_EQ(clip().currentFrame(), 100);
    EXPECT_EQ(clip().alpha(), 1);
    wait(0.25);
    // The fade starts once frame 100 is reached and is still running after 0.25 seconds. The
    // callback must wait for its end, and the stop at half way has not called it either.
    EXPECT_EQ(done, 0);
    wait(0.06);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(clip().visible());
    wait(1);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace kestrin
