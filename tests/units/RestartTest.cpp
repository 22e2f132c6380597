/*
 * Cuts a level short at many points and checks that nothing of it lives on. script() returns the
 * play as a list of small steps, which act only when called and need the level that begin()
 * starts. One test runs longer and longer beginnings of that list, restarts, and compares the new
 * level with its starting state through expectACleanLevel(). The other replaces the whole layout
 * instead and checks that the units and the hose are freed.
 */
#include "runtime/core/Random.hpp"
#include "runtime/display/Shape.hpp"
#include "units/Hose.hpp"
#include "units/UnitTest.hpp"

namespace kestrin {
namespace {

/// Plays a level with every unit at work, and cuts the play short at a random moment.
class RestartTest : public UnitTest {
protected:
    using Step = std::function<void()>;

    void begin() {
        play(Scenery(TerrainType::Grass).with(TerrainType::WaterDeep, {0, 0, 60, 480}),
             "Civilian:300:60 Helicopter:120:60 Hoser:160:200 FireHydrant:200:200 Chopper:500:400 Boom:600:200 "
             "Bomber:0:0:2");
    }

    // The steps build on each other: a pull starts where an earlier one left its unit, as with the
    // helicopter, which goes from x 120 to 300, 150 and 30. Changing the end of one pull means
    // changing the start of the next for that unit. The list has 60 steps.
    std::vector<Step> script() {
        std::vector<Step> steps;
        // Waiting is split into half seconds, so that a cut can fall in the middle of a walk or a
        // fire; pass(3) adds six steps.
        const auto pass = [&](double seconds) {
            for (double spent = 0; spent < seconds; spent += 0.5)
                steps.emplace_back([this] { wait(0.5); });
        };
        // Press, move and release are separate steps, so a cut after either of the first two
        // leaves the pointer down.
        const auto pull = [&](Point from, Point to) {
            steps.emplace_back([=, this] { press(onStage(from)); });
            steps.emplace_back([=, this] { move(onStage(to)); });
            steps.emplace_back([=, this] { release(onStage(to)); });
        };
        pull({160, 200}, {200, 200});
        pull({120, 60}, {300, 60});
        steps.emplace_back([this] { choose("Chopper0", "cutButton"); });
        pull({500, 400}, {700, 400});
        pass(3);
        pull({200, 200}, {300, 200});
        pull({300, 60}, {150, 60});
        pass(2.5);
        pull({150, 60}, {30, 60});
        steps.emplace_back([this] { send("bomber:TOGGLE"); });
        pull({300, 300}, {420, 300});
        pass(3);
        steps.emplace_back([this] { ignite({590, 200}), ignite({120, 120}); });
        pull({30, 60}, {120, 120});
        pass(3);
        pull({120, 120}, {125, 130});
        steps.emplace_back([this] { ignite({215, 200}); });
        pass(3);
        return steps;
    }

    void expectACleanLevel() {
        const auto places = {std::pair{"Civilian0", Point{300, 60}},
                             {"Helicopter0", {120, 60}},
                             {"Hoser0", {160, 200}},
                             {"Chopper0", {500, 400}},
                             {"Bomber0", {0, 0}}};
        for (const auto& [name, place] : places) {
            EXPECT_EQ(unit(name).parent(), room().units.get()) << name;
            EXPECT_EQ(unit(name).position(), place * room().mapScale) << name;
            EXPECT_EQ(unit(name).scaleX(), room().mapScale) << name;
            EXPECT_FALSE(unit(name).endPoint->visible()) << name;
        }
        EXPECT_EQ(unit("Helicopter0").state, UnitState::Fly);
        EXPECT_EQ(unit("Helicopter0").img->childByName("waterDrop")->scaleX(), 0);
        EXPECT_EQ(unit("Hoser0").state, UnitState::Run);
        EXPECT_EQ(unit("Chopper0").state, UnitState::Run);
        EXPECT_EQ(unit("Bomber0").alpha(), 0);
        EXPECT_EQ(unit("Boom0").img->alpha(), 1);
        EXPECT_FALSE(isHoseDrawn());
        EXPECT_EQ(hose().alpha(), 1);
        EXPECT_EQ(hoseDrawing().tint(), Tint{});
        EXPECT_FALSE(room().isBomberSelected || room().isPaused());
        EXPECT_EQ(countCells([](const TerrainCell& cell) {
                      return cell.isDamaged() || cell.sharedWaterCounter != 0 || cell.unitWithHose;
                  }),
                  0);
        // The disc of the explosive takes 45 cells, and of the other units only three hold a cell
        // at the start.
        EXPECT_EQ(countCells([](const TerrainCell& cell) { return cell.unitOnThisSpot != nullptr; }), 45 + 3);
    }
};

TEST_F(RestartTest, NothingOfOneLevelActsInTheNext) {
    // The fixed seed gives the same cuts on each run, so a failure at a given step can be
    // repeated.
    Random moments(7);
    const std::vector<Step> steps = script();
    begin();
    for (std::size_t count = 1; count <= steps.size() && !HasFailure(); count += 1 + std::size_t(moments.next() * 2)) {
        SCOPED_TRACE("restarted after step " + std::to_string(count));
        for (std::size_t index = 0; index < count; ++index)
            steps[index]();
        wait(moments.next() / 2);

        // The scale alternates between 1 and 1.4, so a place or size kept from the level before
        // would differ from what the check expects.
        useScale(room().mapScale == 1 ? 1.4 : 1);
        begin();
        wait(1);
        expectACleanLevel();
        // The pointer may still be down from the last level.
        move(onStage({400, 440}));
        release(onStage({400, 440}));
        // The second check comes ten seconds later, to catch delayed actions of the old level that
        // had not yet run at the first one.
        wait(10);
        expectACleanLevel();
        begin();
    }
}

TEST_F(RestartTest, TheMapRoomCanGoAtAnyMoment) {
    const std::vector<Step> steps = script();
    for (std::size_t count = 2; count <= steps.size(); count += 5) {
        begin();
        for (std::size_t index = 0; index < count; ++index)
            steps[index]();
        // Weak pointers do not keep the objects alive, so they expire only if no timer, animation
        // or listener still owns a unit once the layout has been replaced and the wait is over.
        const std::weak_ptr<const Object> helicopter = share(&unit("Helicopter0"));
        const std::weak_ptr<const Object> hoser = share(&unit("Hoser0"));
        const std::weak_ptr<const Object> hoseLines = share(&hose());
        build("<NUBO-stage/>");
        release({400, 440});
        wait(11);
        EXPECT_TRUE(helicopter.expired() && hoser.expired() && hoseLines.expired()) << "left after step " << count;
    }
}

} // namespace
} // namespace kestrin
