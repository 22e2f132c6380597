/*
 * Turns throws of seeded dice into script lines that click, drag, wait and disturb a running game.
 * act() draws one habit by weight, the habit picks its places with anyButtonIn(), anyPoint() or
 * anyGoal(), and run() records each line before it plays it, so that recentPlay() also shows a
 * line that threw. Screenshots go straight to the game and leave no line. The habits share one set
 * of dice, so one throw more or less changes the play that follows from the same seed.
 */
#include "drive/RandomPlayer.hpp"

#include "drive/Commands.hpp"
#include "drive/Driver.hpp"
#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "units/Unit.hpp"

namespace kestrin {

namespace {

constexpr const char* disturbances[] = {
    "key Escape", "key Enter",  "key Tab",     "key Space", "key Left", "key Right ctrl",
    "type é火",   "swipe left", "swipe right", "wheel 3",   "wheel -3",
};
constexpr const char* windowSizes[] = {"800 480", "800 480", "1280 768", "1920 1080", "1761 1000",
                                       "480 800", "320 200", "1600 300", "801 481"};
constexpr const char* languages[] = {"EN", "FR", "DE", "ES", "RU", "CN", "JP", "IN"};

// An invisible object hides its whole subtree, so the walk stops there.
void collectButtons(const DisplayObject& object, std::vector<const DisplayObject*>& buttons) {
    if (!object.visible())
        return;
    if (object.buttonMode)
        buttons.push_back(&object);
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children())
            collectButtons(*child, buttons);
    }
}

std::shared_ptr<Unit> unitAt(Driver& game, Point point) {
    return share(findUpwards<Unit>(game.stage().pointerTargetAt(point)));
}

} // namespace

void RandomPlayer::chooseStart() {
    isAway_ = false;
    const std::string world = std::to_string(below(3));
    const std::string level = std::to_string(below(world == "0" ? 5 : 15));
    if (oneIn(4))
        return;
    run("send level-" + world + '_' + level + ":OPEN");
    run(oneIn(4) ? "wait 1" : "wait 1.5");
}

void RandomPlayer::act() {
    struct Habit {
        void (RandomPlayer::*action)();
        int weightInMenus;
        int weightInPlay;
    };
    // Each column of weights adds up to 100, so the loop below always finds a habit. A throw of 12
    // in play goes 12 - 7 = 5, 5 - 3 = 2, 2 - 5 = -3 and picks dragAnywhere(). A changed weight
    // must be made up for in the same column.
    static constexpr Habit habits[] = {
        {&RandomPlayer::clickButton, 45, 7}, {&RandomPlayer::clickAnywhere, 8, 3}, {&RandomPlayer::dragAnywhere, 8, 5},
        {&RandomPlayer::commandUnit, 0, 20}, {&RandomPlayer::leadUnit, 0, 15},     {&RandomPlayer::useUnitMenu, 0, 10},
        {&RandomPlayer::flyBomber, 0, 4},    {&RandomPlayer::linger, 25, 30},      {&RandomPlayer::disturb, 13, 5},
        {&RandomPlayer::cheat, 1, 1},
    };
    if (isAway_ && oneIn(2)) {
        isAway_ = false;
        run("focus on");
    }
    const auto* room = dynamic_cast<const MapRoom*>(game_.findNode("map"));
    const bool isInPlay = room && ostrel::isMapScreen && !room->isPaused();
    int percent = below(100);
    for (const Habit& habit : habits) {
        percent -= isInPlay ? habit.weightInPlay : habit.weightInMenus;
        if (percent < 0)
            return (this->*habit.action)();
    }
}

std::string RandomPlayer::recentPlay() const {
    std::string text;
    for (const std::string& line : recent_)
        text += "\n    " + line;
    return text;
}

void RandomPlayer::run(const std::string& line) {
    constexpr std::size_t linesKept = 30;
    recent_.push_back(line);
    if (recent_.size() > linesKept)
        recent_.pop_front();
    runCommand(game_, line);
}

void RandomPlayer::run(const std::string& command, Point point) {
    run(command + ' ' + std::to_string(roundToInt(point.x)) + ' ' + std::to_string(roundToInt(point.y)));
}

void RandomPlayer::clickButton() {
    // The place is chosen once, so repeated clicks hit the same spot even if the first has changed
    // the screen.
    const Point button = anyButtonIn(&game_.stage());
    do
        run("click", button);
    while (oneIn(5));
}

void RandomPlayer::clickAnywhere() {
    run("click", anyPoint());
}

void RandomPlayer::commandUnit() {
    drag(anyButtonIn(game_.findNode("units")));
}

/// Several orders in a row, each given time: only so does a team get to lay hose, or the helicopter to shuttle.
void RandomPlayer::leadUnit() {
    // The shared pointer keeps the unit object valid during the waits below, even if the game
    // drops it meanwhile.
    const auto unit = unitAt(game_, anyButtonIn(game_.findNode("units")));
    for (int orders = 1 + below(4); unit && orders > 0 && ostrel::isMapScreen; --orders) {
        drag(anyButtonIn(unit.get()));
        for (int waits = 0; waits < 10 && unit->endPoint->visible(); ++waits)
            run("wait 1");
    }
}

void RandomPlayer::useUnitMenu() {
    const Point icon = anyButtonIn(game_.findNode("units"));
    run("click", icon);
    // If no unit is found at the icon, the null root makes the last click land on any point.
    const auto unit = unitAt(game_, icon);
    run(oneIn(4) ? "wait 0.1" : "wait 0.6");
    run("click", anyButtonIn(unit.get()));
}

void RandomPlayer::flyBomber() {
    run("click", anyButtonIn(game_.findNode("waterBomberButton")));
    drag(anyGoal());
}

void RandomPlayer::dragAnywhere() {
    drag(oneIn(3) ? anyButtonIn(&game_.stage()) : anyPoint());
}

void RandomPlayer::drag(Point from) {
    run("press", from);
    do {
        const Point to = anyGoal();
        for (int stepsLeft = 1 + below(6); stepsLeft > 0; --stepsLeft) {
            // Equal steps that end on the goal: with three left it covers a third of the way, then
            // half of the rest, then all of it.
            from = from + (to - from) * (1.0 / stepsLeft);
            run("move", from);
        }
        // These strike while the pointer is still pressed, which a separate action cannot do,
        // since drag() releases before it returns.
        if (oneIn(15))
            disturb();
        if (oneIn(15))
            run("wait 1.2");
        if (oneIn(100))
            cheat();
    } while (oneIn(4));
    run("release", from);
}

/// The short waits land inside the transitions; the long ones let the units arrive.
void RandomPlayer::linger() {
    constexpr const char* seconds[] = {"0.05", "0.1", "0.17", "0.3", "0.6", "1", "3", "8"};
    const std::size_t choices = std::size(seconds) - (ostrel::isMapScreen ? 0 : 2);
    run(std::string("wait ") + seconds[below(choices)]);
    if (oneIn(12))
        game_.screenshot();
}

void RandomPlayer::disturb() {
    // The nested throws make 3 in 9 a resize, 2 in 9 a change of focus, 1 in 9 a screenshot and 3
    // in 9 a line from the list.
    if (oneIn(3)) {
        run(std::string("resize ") + anyOf(windowSizes));
    } else if (oneIn(3)) {
        isAway_ = !isAway_;
        run(isAway_ ? "focus off" : "focus on");
    } else if (oneIn(4)) {
        game_.screenshot();
    } else {
        run(anyOf(disturbances));
    }
}

/// Brings about at any moment what the pointer could only at a few.
void RandomPlayer::cheat() {
    if (oneIn(2))
        run(std::string("send language:") + anyOf(languages));
    else if (ostrel::isMapScreen)
        run(oneIn(2) ? "send level:RESTART pause:CLOSE" : "send map:DEAD_UNIT");
}

Point RandomPlayer::anyButtonIn(const DisplayObject* root) {
    std::vector<const DisplayObject*> buttons;
    if (root)
        collectButtons(*root, buttons);
    // A button with no place to press is dropped and another drawn, so the loop ends after at most
    // one try per button.
    while (!buttons.empty()) {
        const auto button = buttons.begin() + below(buttons.size());
        if (const auto point = game_.placeToPress(**button))
            return *point;
        buttons.erase(button);
    }
    return anyPoint();
}

Point RandomPlayer::anyPoint() {
    const Stage& stage = game_.stage();
    return {double(below(toInt(stage.stageWidth()))), double(below(toInt(stage.stageHeight())))};
}

Point RandomPlayer::anyGoal() {
    const auto* room = dynamic_cast<const MapRoom*>(game_.findNode("map"));
    // Without a map or placed units, and otherwise one time in five, the goal is a plain point. A
    // quarter of these use the stretched form, which on a stage 800 wide gives x from -799 to
    // 2397.
    if (!room || room->units->placed.empty() || oneIn(5))
        return oneIn(4) ? anyPoint() * 3 - anyPoint() : anyPoint();
    if (oneIn(3))
        return anyOf(room->units->placed)->localToGlobal({});

    const bool seeksFire = oneIn(2);
    const TerrainType water = oneIn(2) ? TerrainType::WaterDeep : TerrainType::WaterShallow;
    // Ever farther from the pointer.
    for (int tries = 0; tries < 500; ++tries) {
        // The difference of two points scatters around the pointer, and the factor grows from 0.1
        // to about 1.1. On a stage 800 wide the first try stays within 80 of the pointer across.
        const Point point = game_.stage().pointer + (anyPoint() - anyPoint()) * (0.1 + tries / 500.0);
        const TerrainCell* cell = room->terrain.cellAt(room->globalToLocal(point));
        if (cell && (seeksFire ? cell->isBurning() : cell->type == water))
            return point;
    }
    return anyPoint();
}

} // namespace kestrin
