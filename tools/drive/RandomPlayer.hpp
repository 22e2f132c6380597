#pragma once

#include "runtime/core/Geometry.hpp"

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace kestrin {

class DisplayObject;
class Driver;

/// Plays the shipped game without sense or mercy. Everything it does is a line of a script.
class RandomPlayer {
public:
    /// It has its own dice, and leaves the game's alone.
    RandomPlayer(Driver& game, unsigned seed) : game_(game), dice_(seed) {}

    /// Most often opens a level first; else it starts from the screen that is showing.
    void chooseStart();
    /// Does one thing, which may take a frame or many seconds. The pointer is up again afterwards.
    void act();
    /// The last lines that it has played.
    std::string recentPlay() const;

private:
    void run(const std::string& line);
    void run(const std::string& command, Point point);

    void clickButton();
    void clickAnywhere();
    void commandUnit();
    void leadUnit();
    void useUnitMenu();
    void flyBomber();
    void dragAnywhere();
    void drag(Point from);
    void linger();
    void disturb();
    void cheat();

    /// The middle of something under `root` that shows the hand cursor and is not covered; failing that, any point.
    Point anyButtonIn(const DisplayObject* root);
    Point anyPoint();
    /// Where a drag may well end: on a unit, on water, in the flames, or even outside the window.
    Point anyGoal();
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }
    bool oneIn(std::size_t cases) { return below(cases) == 0; }
    template <class List>
    auto anyOf(const List& list) {
        return std::data(list)[below(std::size(list))];
    }

    Driver& game_;
    std::mt19937 dice_;
    std::deque<std::string> recent_;
    bool isAway_ = false;
};

} // namespace kestrin
