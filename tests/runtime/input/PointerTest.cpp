/*
 * Checks how raw pointer input becomes events on the display tree: bubbling, clicks, double
 * clicks, roll events, swipes, drags and the cursor. The fixture builds a small tree, and `record`
 * or `note` write what is heard to one log, in order. `heard` hands over that log and empties it,
 * so each expectation covers only what happened since the previous one.
 */
#include "runtime/display/Clip.hpp"
#include "runtime/display/Graphics.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A panel of 400 by 200 at the origin, with the buttons "a" and "b" of 100 by 100 side by side in it.
class PointerTest : public HeadlessTest {
protected:
    static constexpr Point onA{50, 50};
    static constexpr Point onB{150, 50};

    // The box is drawn from the clip's own origin and the clip is then placed, so moving the clip
    // moves its hit area.
    static std::shared_ptr<Clip> addBox(Container& parent, std::string name, const Rect& box) {
        auto clip = parent.addNew<Clip>();
        clip->name = std::move(name);
        clip->setPosition({box.x, box.y});
        clip->graphics().beginFill(0xFFFFFF);
        clip->graphics().drawRect({0, 0, box.width, box.height});
        return clip;
    }

    // Connects one handler to each of the four objects. The log names `currentTarget`, the object
    // being visited, so a bubbling event leaves one entry for each step up the tree.
    void record(Mouse kind, const std::string& label) {
        stage().name = "stage";
        for (DisplayObject* object : std::initializer_list<DisplayObject*>{&stage(), panel.get(), a.get(), b.get()}) {
            object->on(kind).connect(
                [this, label](MouseEvent& event) { log_.push_back(label + ' ' + event.currentTarget->name); });
        }
    }

    void note(std::string text) { log_.push_back(std::move(text)); }
    std::vector<std::string> heard() { return std::exchange(log_, {}); }

    // The order of these members matters: `a` and `b` are added to `panel`, which must exist
    // first, and `b` comes last, so it lies over `a` where they overlap.
    std::shared_ptr<Clip> panel = addBox(stage(), "panel", {0, 0, 400, 200});
    std::shared_ptr<Clip> a = addBox(*panel, "a", {0, 0, 100, 100});
    std::shared_ptr<Clip> b = addBox(*panel, "b", {100, 0, 100, 100});

private:
    std::vector<std::string> log_;
};

TEST_F(PointerTest, EventsBubbleWithTheirModifiersUntilStopped) {
    record(Mouse::Down, "down");
    record(Mouse::Click, "click");
    // Connected after the recording handler, so "click panel" is already in the log when this one
    // stops the event. Only the stage, further up, misses it.
    panel->on(Mouse::Click).connect([&](MouseEvent& event) {
        EXPECT_EQ(event.target, a.get());
        EXPECT_EQ(event.modifiers, Modifiers{.ctrl = true});
        event.stopPropagation();
    });
    click(onA, {.ctrl = true});
    EXPECT_THAT(heard(), ElementsAre("down a", "down panel", "down stage", "click a", "click panel"));
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneObject) {
    record(Mouse::Click, "click");
    // The buttons meet at x 100, so the pointer goes down on `a` and comes up on `b`, and neither
    // gets a click. Once the panel hides its children from the mouse, it is itself the object at
    // both points, and the same gesture is a click on it.
    press({95, 50});
    release({105, 50});
    EXPECT_THAT(heard(), IsEmpty());

    panel->mouseChildren = false;
    press({95, 50});
    release({105, 50});
    EXPECT_THAT(heard(), ElementsAre("click panel", "click stage"));
}

// The second click completes a pair and the third begins afresh, so it is no double click. The
// pause of a second keeps the fourth from pairing with the third.
TEST_F(PointerTest, EverySecondQuickClickIsAlsoADoubleClick) {
    a->on(Mouse::Click).connect([&] { note("click"); });
    a->on(Mouse::DoubleClick).connect([&] { note("double"); });
    for (int count = 0; count < 3; ++count)
        click(onA);
    wait(1);
    click(onA);
    EXPECT_THAT(heard(), ElementsAre("click", "click", "double", "click", "click"));
}

TEST_F(PointerTest, RollEventsFollowTheTreeUnderAStillPointer) {
    record(Mouse::RollOver, "over");
    record(Mouse::RollOut, "out");
    move(onA);
    EXPECT_THAT(heard(), ElementsAre("over stage", "over panel", "over a"));

    record(Mouse::Move, "move");
    // Moves `b` over `a` beneath the pointer. The repeated `move` to the same place gives no Move
    // event, yet the roll events still follow the tree. The panel and the stage stay under the
    // pointer and hear nothing.
    b->setX(0);
    move(onA);
    EXPECT_THAT(heard(), ElementsAre("out a", "over b"));

    panel->setVisible(false);
    runFrames();
    // Leaving goes from the inside out, entering from the outside in. The stage itself is left
    // only when the pointer leaves the window.
    EXPECT_THAT(heard(), ElementsAre("out b", "out panel"));

    give(raw::PointerLeft{});
    EXPECT_THAT(heard(), ElementsAre("out stage"));
}

TEST_F(PointerTest, AQuickHorizontalFlickIsASwipeAndNoClick) {
    stage().swiped().connect([&](SwipeEvent& event) { note("swipe " + std::to_string(event.offsetX)); });
    stage().on(Mouse::Click).connect([&] { note("click"); });
    const struct {
        Point travel;
        double seconds;
        const char* outcome;
    } cases[] = {{{90, 10}, 0.1, "swipe 1"},
                 {{-90, 0}, 0.1, "swipe -1"},
                 {{90, 0}, 2, "click"},
                 {{20, 0}, 0.1, "click"},
                 {{90, 80}, 0.1, "click"}};
    for (const auto& [travel, seconds, outcome] : cases) {
        // Clear of the panel, which ends at x 400 and y 200, so the gesture belongs to the stage
        // alone.
        const Point start{600, 300};
        press(start);
        wait(seconds);
        release(start + travel);
        EXPECT_THAT(heard(), ElementsAre(outcome));
    }
}

TEST_F(PointerTest, APressAlwaysEndsEvenOutsideTheWindowOrWithTheFocusLost) {
    record(Mouse::Up, "up");
    record(Mouse::Click, "click");
    stage().deactivated.connect([&] { note("deactivated"); });
    press(onA);
    // Above the window's top edge. The pressed object still gets its Up, but no click.
    release({50, -40});
    EXPECT_THAT(heard(), ElementsAre("up a", "up panel", "up stage"));

    press(onA);
    // Losing the window's focus ends the press at once, before `deactivated` is heard. The real
    // release that follows belongs to a press already ended and adds nothing, while the next
    // release, over `b`, is heard again.
    setActive(false);
    release(onA);
    EXPECT_THAT(heard(), ElementsAre("up a", "up panel", "up stage", "deactivated"));

    release(onB);
    EXPECT_THAT(heard(), ElementsAre("up b", "up panel", "up stage"));
}

TEST_F(PointerTest, ADragKeepsItsGripAndItsLimitsAndIsNoSwipe) {
    stage().swiped().connect([&] { note("swipe"); });
    panel->setScale(2);
    // The width is negative, so x may run from 100 down to 20, and y from 0 to 10, in the panel's
    // coordinates.
    b->on(Mouse::Down).connect([&] { stage().startDrag(*b, Rect{100, 0, -80, 10}); });
    stage().on(Mouse::Up).connect([&] { stage().stopDrag(); });

    press({250, 50});
    move({210, 56});
    // At scale 2 the press at (250, 50) is (125, 25) in the panel, which is (25, 25) from the
    // corner of `b`. The move to (210, 56) is (105, 28) there, less the grip (80, 3).
    EXPECT_EQ(b->position(), (Point{80, 3}));
    release({60, 100});
    move({300, 300});
    // The release at (60, 100) is (30, 50) in the panel, which would put `b` at (5, 25); the
    // limits make that (20, 10). The later move changes nothing, as the drag has stopped. `b`
    // itself lies under the pointer there, but the drop target is what is beneath it.
    EXPECT_EQ(b->position(), (Point{20, 10}));
    EXPECT_EQ(stage().dropTarget(), a.get());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(PointerTest, AHandlerMayDestroyTheTreeOrThrow) {
    record(Mouse::Down, "down");
    const std::weak_ptr<Clip> gone = a;
    // Runs in the midst of the event's way up the tree. The first press still reaches the panel
    // and the stage, since its path was settled beforehand; the second finds only the stage.
    // Afterwards nothing may keep the old button alive.
    a->on(Mouse::Down).connect([&] {
        stage().removeAllChildren();
        panel = a = b = nullptr;
    });
    // Throws on both clicks; the second press being heard shows that the first fault did not stop
    // the input.
    stage().on(Mouse::Up).connect([] { throw std::runtime_error("a fault that the test asked for"); });
    click(onA);
    click(onA);
    EXPECT_THAT(heard(), ElementsAre("down a", "down panel", "down stage", "down stage"));
    EXPECT_TRUE(gone.expired());
}

TEST_F(PointerTest, TheCursorIsAHandOverEnabledButtonsUnlessHidden) {
    panel->buttonMode = true;
    move(onB);
    EXPECT_EQ(host().cursor, Cursor::Hand);
    panel->enabled = false;
    // The pointer rests while the button is disabled, so it is the frame that brings the cursor up
    // to date.
    runFrames();
    EXPECT_EQ(host().cursor, Cursor::Arrow);
    stage().isCursorVisible = false;
    runFrames();
    EXPECT_EQ(host().cursor, Cursor::Hidden);
}

} // namespace
} // namespace kestrin
