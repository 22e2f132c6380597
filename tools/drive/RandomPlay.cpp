/*
 * Plays the game at random in stretches and checks after each that nothing was left behind. A
 * stretch starts at the splash screen, performs its actions, compares the repaints and finds its
 * way back. There the clock, speed, sounds and drags must be at rest, and no more objects may be
 * alive than before the first stretch. A check that fails throws a ScriptError, to which
 * playAtRandom adds the recent play.
 */
#include "drive/RandomPlay.hpp"

#include "drive/Arguments.hpp"
#include "drive/Driver.hpp"
#include "drive/RandomPlayer.hpp"
#include "drive/RepaintCheck.hpp"
#include "framework/ostrel.hpp"
#include "game/MapRoom.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundItem.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr int actionsPerStretch = 120;

void require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw ScriptError(otherwise);
}

bool canPress(Driver& game, const char* name) {
    const DisplayObject* button = game.findNode(name);
    return button && game.placeToPress(*button);
}

void returnToSplashScreen(Driver& game) {
    // The order is a ranking, since the first of these that can be pressed is clicked.
    constexpr const char* waysOut[] = {"laterButton", "closeButton", "cancelButton", "leaveButton",
                                       "quitButton",  "pauseButton", "backButton"};
    // Play may have left the game inactive.
    game.setActive(true);
    for (int tries = 0; tries < 12; ++tries) {
        // Gives the last click time to take effect. Twelve tries take at least 7.2 seconds, and a
        // try that finds no way out just waits.
        game.wait(0.6);
        if (canPress(game, "startButton"))
            return;
        const auto way = std::ranges::find_if(waysOut, [&](const char* name) { return canPress(game, name); });
        if (way != std::end(waysOut))
            game.click(*game.placeToPress(*game.findNode(*way)));
    }
    throw ScriptError("the pointer cannot get back to the splash screen");
}

void requireRest(Driver& game, const Tween& witness) {
    // A witness that is no longer active says nothing about the clock, so it passes.
    require(!witness.isActive() || !witness.isPaused(), "the clock is still paused");
    require(tweens().timeScale() == 1 && !ostrel::isBurnOut, "the speed is not normal");
    require(!ostrel::isMapScreen, "a level is still in play");
    require(tweens().waitingCallCount() == 0, "calls are still waiting");
    require(!game.stage().isDragging() && game.stage().enterFrame.empty(), "a drag is still held");
    for (const auto& sound : ostrel::sm.sounds())
        require(!sound->pausedByAll, "the sound " + sound->name() + " is still paused");
}

/// With the pointer up, a level stands still exactly while the pause screen shows.
void requireHonestPause(Driver& game) {
    const auto* room = dynamic_cast<const MapRoom*>(game.findNode("map"));
    const DisplayObject* pauseScreen = game.findNode("pausePanel");
    if (room && pauseScreen && ostrel::isMapScreen) {
        require(room->isPaused() == pauseScreen->visible(),
                room->isPaused() ? "the level is frozen" : "the level runs on under the pause screen");
    }
}

std::size_t objectsAtSplashScreen(Driver& game) {
    returnToSplashScreen(game);
    // The pointer holds on to what it was over last.
    game.click({0, 0});
    // The first count and the later ones are taken after the same click and the same wait, which
    // makes them comparable.
    game.wait(2);
    return Object::liveCount();
}

/// Gives the number of objects that are alive afterwards.
std::size_t playStretch(Driver& game, RandomPlayer& player, RepaintCheck& repaints, double endTime) {
    // Does nothing but be paused and resumed along with everything else.
    TweenHandle witness;
    player.chooseStart();
    for (int action = 0; action < actionsPerStretch && game.host().now() < endTime; ++action) {
        // Play may end the witness along with other tweens, so it is replaced whenever it is gone.
        // Its huge delay keeps it from running out by itself.
        if (!witness || !witness->isActive())
            witness = tweens().wait(0, {.delay = std::numeric_limits<float>::max()});
        player.act();
        requireHonestPause(game);
    }
    repaints.compare();
    const std::size_t objects = objectsAtSplashScreen(game);
    // Empty if the time ran out before the first action; the checks for rest are then skipped.
    if (witness) {
        requireRest(game, *witness);
        witness->kill();
    }
    return objects;
}

} // namespace

void playAtRandom(Driver& game, unsigned seed, double seconds) {
    RandomPlayer player(game, seed);
    // Taken before any play, as the measure for every stretch. It stands outside the try block
    // because there is no play to report yet.
    const std::size_t objectsAtFirst = objectsAtSplashScreen(game);
    const double endTime = game.host().now() + seconds;
    try {
        RepaintCheck repaints(game);
        // The time is tested between stretches and between actions, so the way back to the splash
        // screen can run past the end.
        while (game.host().now() < endTime) {
            const std::size_t objects = playStretch(game, player, repaints, endTime);
            // Printed before the check, so that the count which fails it is in the output too.
            game.print(Value::Map{{"time", roundHalfUp(game.host().now())}, {"objects", double(objects)}});
            // Compares with the first count and not with the last stretch, so that slow growth
            // adds up: after 500 at first, 501 fails.
            require(objects <= objectsAtFirst,
                    "there were only " + std::to_string(objectsAtFirst) + " objects at first");
        }
        repaints.compare();
    } catch (const ScriptError& error) {
        throw ScriptError(error.what() + (", after" + player.recentPlay()));
    }
}

} // namespace kestrin
