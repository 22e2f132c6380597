/*
 * Turns the commands sent to the game controller into changes of the saved game, the hub's
 * settings, the tween clock and the sounds. handlerNubo looks the action up in one table and runs
 * its handler, which mostly answers with further events. Handlers hold no saved game between
 * calls: each makes a SavedGame, changes it and passes it to write, which decides whether the
 * player hears of a failure. initNubo has to run first, since it loads the sounds and copies the
 * saved settings into the hub.
 */
#include "game/Kestrin.hpp"

#include "framework/FaultNotice.hpp"
#include "framework/ostrel.hpp"
#include "game/MenuDetails.hpp"
#include "game/SavedGame.hpp"
#include "game/ShareDialog.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundManager.hpp"

namespace kestrin {

namespace {

using Message = const DispatchMessage&;

// The first text is the name under which a sound is played, the second its file in the shared
// sounds folder.
constexpr std::pair<const char*, const char*> effectSounds[] = {
    {"Cut", "cutter-team.mp3"},
    {"Run", "teams-running.mp3"},
    {"WaterSpray", "hose-team.mp3"},
    {"Fly", "helicopter-flying.mp3"},
    {"WaterPump", "helicopter-pumping-water.mp3"},
    {"WaterDrop", "helicopter-dropping-water.mp3"},
    {"WaterBomber", "water-bomber.mp3"},
    {"Boom", "explosion.mp3"},
};

/// The commands that open each world's carousel, less the index of a card.
constexpr const char* worldMenus[SavedGame::worldCount] = {
    "worldPages:1 menuBootCamp:", "worldPages:2 menuMissions1:", "worldPages:3 menuMissions2:"};

// Compared with a strict >, so a speed of exactly 5 does not yet count as burning out.
constexpr double burnOutSpeed = 5;
constexpr int gamesBetweenRatingRequests = 10;

// The values are frame numbers. Some are equal because switches and the speed button are different
// clips, each with its own frames.
enum class Icon { On = 1, Off = 2, NormalSpeed = 1, DoubleSpeed = 2, OtherSpeed = 3, HalfSpeed = 4 };

// Does nothing when the command came without a component, or when that component has no slot 1.
void showIcon(Message message, Icon frame) {
    if (auto* icon = message.focus ? message.focus->slot(1) : nullptr)
        icon->gotoAndStop(static_cast<int>(frame));
}

// Only exactly 1 shows as on; a volume of 0.5 shows the off frame.
void showSetting(Message message, double setting) {
    showIcon(message, setting == 1 ? Icon::On : Icon::Off);
}

// Lets a handler take a number and a word in the same info: a word gives nullopt, and the handler
// goes on to compare it.
std::optional<double> numberIn(const std::string& info) {
    const double number = parseNumber(info);
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

/// Flips a setting between 1 and 0; false when it is neither.
bool toggle(double& setting) {
    // A volume of 0.5, set by number, is left alone, and the false result keeps the callers from
    // sending an event.
    if (setting != 0 && setting != 1)
        return false;
    setting = 1 - setting;
    return true;
}

/// The reason of the failed write that the player last heard of; empty since a write that worked.
std::string& toldFault() {
    // Shared by all controllers and kept when one is replaced, so a new controller does not repeat
    // a reason already told.
    static std::string told;
    return told;
}

void showNotice(const std::string& heading, const std::string& line) {
    FaultNotice::show(heading, line, {{"OK", "ok", nullptr}});
}

/// When the player hears why a write failed: once for each reason, after every win that it leaves unsaved, with the
/// next write that fails, or never, since a notice has said it already.
enum class Telling { Once, AfterWin, Later, Already };

/// Writes the saved game, and tells the player over the game why it failed; the reason is told again only after a
/// write has worked.
void write(SavedGame& saved, Telling telling = Telling::Once) {
    const auto written = saved.write();
    if (written) {
        toldFault().clear();
        return;
    }
    // Later returns before the reason is noted, so the next failing write still tells it. AfterWin
    // passes even when the reason is the one last told.
    if (telling == Telling::Later || (telling == Telling::Once && written.reason() == toldFault()))
        return;
    // Noted before the check for Already, so that later writes with the same reason stay quiet
    // too.
    toldFault() = written.reason();
    if (telling == Telling::Already)
        return;
    showNotice("Your progress could not be saved.",
               written.reason() +
                   (saved.isUnwritable()
                        ? " What you do is kept only while the game runs."
                        : " What you do is kept while the game runs, and saved by the next save that works; the "
                          "game tries once more as it ends."));
}

// Starts from a fresh SavedGame and changes one key. A caller with several changes should hold one
// SavedGame and write once instead.
void save(std::string_view key, Value value) {
    SavedGame saved;
    saved.set(key, std::move(value));
    write(saved);
}

void grantBomberBonus(Message) {
    // The hub's copy serves the running game and the saved one the next start, when openSavedGame
    // reads it back; both have to change together.
    ostrel::isFacebookActivated = true;
    save("isFacebookActivated", true);
}

void unlockWorld(Message message) {
    SavedGame saved;
    saved.unlockWorld(SavedGame::worldOfKey(message.info));
    write(saved);
}

// Also called by completeLevel, so the clock stands still behind the result until RESUME.
void pauseGame(Message) {
    tweens().pauseAll();
    ostrel::sm.pauseAllSounds();
}

void resumeGame(Message) {
    tweens().resumeAll();
    ostrel::sm.playAllSounds(true, true);
}

// TOGGLE goes round from 1 to 2 to 0.5 and back to 1; from any other speed, such as 3, it returns
// to 1. A number sets the speed without touching the icon, while UPDATE shows frame 3 without
// touching the speed.
void setSpeed(Message message) {
    const auto change = [&](double speed, Icon icon) {
        tweens().setTimeScale(speed);
        showIcon(message, icon);
    };
    const bool isToggle = message.info == "TOGGLE";
    if (const auto speed = numberIn(message.info))
        tweens().setTimeScale(*speed);
    else if (message.info == "UPDATE")
        showIcon(message, Icon::OtherSpeed);
    else if (isToggle && tweens().timeScale() == 1)
        change(2, Icon::DoubleSpeed);
    else if (isToggle && tweens().timeScale() == 2)
        change(0.5, Icon::HalfSpeed);
    else if (isToggle || message.info == "TOGGLE_OFF")
        change(1, Icon::NormalSpeed);
    // Worked out after all the branches, so the flag follows the clock whichever of them ran.
    ostrel::isBurnOut = tweens().timeScale() > burnOutSpeed;
}

// Info other than these three words leaves the switch as it was.
void switchMapGenerator(Message message) {
    if (message.info == "TOGGLE")
        ostrel::isGenerateMapData = !ostrel::isGenerateMapData;
    else if (message.info == "true" || message.info == "false")
        ostrel::isGenerateMapData = message.info == "true";
}

// The info "maps-3" stores 3 under "maps"; a key without a dash stores notANumber.
void setGlobalData(Message message) {
    const auto parts = split(message.info, "-");
    ostrel::globalData[parts[0]].id = parts.size() > 1 ? parseNumber(parts[1]) : notANumber;
}

/// Remembers under `key` the number in the info, or the id of the component that the info names.
void rememberId(const std::string& key, Message message, const TextMap& hopWords) {
    // A number wins over a hop word. When neither fits, or no such ancestor is found, the id
    // remembered before stays.
    const auto hopWord = hopWords.find(message.info);
    if (const auto number = numberIn(message.info)) {
        ostrel::globalData[key].id = *number;
    } else if (hopWord != hopWords.end() && message.focus) {
        if (const NUBO* component = message.focus->ancestorNamedBy(hopWord->second))
            ostrel::globalData[key].id = component->id;
    }
}

void rememberLevelDetails(Message message) {
    rememberId("levelDetails", message, {{"id", "$$"}});
}

void rememberMap(Message message) {
    rememberId("maps", message, {{"id", "$"}, {"parent.id", "$$"}, {"parent.parent.id", "$$$"}});
}

/// The world and the level that follow the one being played; they may not exist.
std::pair<int, int> nextLevel(const SavedGame& saved) {
    // After level 4 of world 0 comes level 5 if the saved game has one, otherwise level 0 of world
    // 1. Past the last world the pair names a world that does not exist, so callers have to check
    // it.
    if (saved.level(ostrel::worldID, ostrel::levelID + 1))
        return {ostrel::worldID, ostrel::levelID + 1};
    return {ostrel::worldID + 1, 0};
}

/// True when the result is the level's new best.
bool storeResult(SavedGame& saved, const NUBO& mapRoom) {
    // The map room's fields are read by name; a missing one counts as 0 and so can't make a new
    // best.
    const double score = mapRoom.getField("score").value_or(0).toNumber();
    const int stars = toInt(mapRoom.getField("starCount").value_or(0).toNumber());
    const auto best = saved.level(ostrel::worldID, ostrel::levelID);
    // An equal score is not a new best. The comparison is written with ! so that a score that is
    // not a number is turned away as well.
    if (!best || !(score > best->highscore) || stars <= 0)
        return false;
    // The lock state is carried over, since setLevel takes the whole record.
    saved.setLevel(ostrel::worldID, ostrel::levelID, {best->isLocked, score, stars});
    const auto [world, level] = nextLevel(saved);
    saved.unlock(world, level);
    return true;
}

/// One row of the table of actions, whatever its handler needs to be given.
struct Action {
    // The constructors are implicit, so a row of the table can name any of the three kinds of
    // handler directly. Each is wrapped to the same signature; a plain function simply ignores the
    // controller.
    Action(void (*handler)(Message)) : run([handler](Kestrin&, Message message) { handler(message); }) {}
    Action(void (Kestrin::*handler)(Message)) : run(handler) {}
    // For functions that fill in a component: they get the sender and the info, and are skipped
    // when there is no sender.
    Action(void (*fill)(NUBO&, const std::string&))
        : run([fill](Kestrin&, Message message) {
              if (message.focus)
                  fill(*message.focus, message.info);
          }) {}

    std::function<void(Kestrin&, Message)> run;
};

} // namespace

Kestrin::Kestrin() {
    declareEvent("_activateEvent", _activateEvent);
    declareEvent("_deactivateEvent", _deactivateEvent);
    declareParam("listOfGlobalComponents", listOfGlobalComponents);
}

// Runs again for each new controller, so the listed ids go back to 0 each time. LevelSlider starts
// from the id stored under its name, and a 0 here takes the place of its own first levelID.
void Kestrin::initNubo() {
    NUBO::initNubo();
    for (const auto& [sound, file] : effectSounds)
        ostrel::sm.addExternalSound(std::string("content/shared/sounds/") + file, sound);
    for (const auto& key : split(listOfGlobalComponents, " "))
        ostrel::globalData[key].id = 0;

    ostrel::stage->deactivated.connect(this, &Kestrin::appDeactivated);
    ostrel::stage->activated.connect(this, &Kestrin::appActivated);
    // Without this the stage would go on calling a controller that has been disposed.
    disposed.connect([this] {
        Stage::current().deactivated.disconnect(this);
        Stage::current().activated.disconnect(this);
    });
    openSavedGame();
}

void Kestrin::openSavedGame() {
    // A change of language builds a new controller, but does not begin a new run.
    const bool isNewRun = !ostrel::savedGameInfo;
    SavedGame saved;
    // The hub's settings have to be filled before the events below, which are chosen from them.
    ostrel::globalVolume = saved.number("globalVolume");
    ostrel::globalMusic = saved.number("globalMusic");
    ostrel::isFacebookActivated = saved.flag("isFacebookActivated");
    dispatchNuboEvent(ostrel::globalVolume > 0 ? "music:SOUND_ON" : "music:SOUND_OFF");
    dispatchNuboEvent(ostrel::globalMusic > 0 ? "music:MUSIC_ON" : "music:MUSIC_OFF");
    dispatchNuboEvent("music:PLAY_MIX");

    for (int world = 0; world < SavedGame::worldCount; ++world)
        saved.unlockWorld(world);
    if (isNewRun) {
        // Only a new run sets the date and the count of games in a row afresh; a controller built
        // for another language keeps both.
        saved.set("lastDatePlayed", SavedGame::now());
        saved.set("numGamesPlayedInARow", 0);
        toldFault().clear();
        // The player would otherwise meet a game at zero without a word.
        for (const auto& fault : saved.openingFaults())
            showNotice("Your saved game could not be used as it was.", fault);
    }
    // The notice of a file that must not be overwritten says that nothing can be saved.
    write(saved, isNewRun && saved.isUnwritable() ? Telling::Already : Telling::Once);
}

void Kestrin::handlerNubo(DispatchMessage& message) {
    // Built once and shared by all controllers, which works because run is given the controller on
    // every call. The + turns a lambda into a function pointer: an implicit conversion may hold
    // only one user-defined step, and the step to Action is already one.
    static const std::map<std::string, Action> actions = {
        {"SAVE",
         +[](Message) {
             SavedGame saved;
             write(saved);
         }},
        {"RESET_DATA", +[](Message) { SavedGame().reset(); }},
        {"RATE", +[](Message) { save("isGameRated", true); }},
        {"WATERBOMBER_BONUS", grantBomberBonus},
        {"UNLOCK", unlockWorld},
        {"FACEBOOK", +[](Message) { openShareDialog(); }},

        {"SOUND", &Kestrin::setSound},
        {"MUSIC", &Kestrin::setMusic},
        {"CHECK_SOUND", +[](Message message) { showSetting(message, ostrel::globalVolume); }},
        {"CHECK_MUSIC", +[](Message message) { showSetting(message, ostrel::globalMusic); }},

        {"PAUSE", pauseGame},
        {"RESUME", resumeGame},
        {"SPEED", setSpeed},
        {"STATUS", &Kestrin::noteStatus},
        {"FULL_SCREEN", +[](Message) { ostrel::stage->isFullScreen = true; }},
        {"GENERATE_MAP", switchMapGenerator},

        {"LEVEL_STARTED", &Kestrin::startLevel},
        {"LEVEL_COMPLETED", &Kestrin::completeLevel},
        {"CHECK_IF_FIRST_PLAY", &Kestrin::checkIfFirstPlay},
        {"AUTO_NEXT_LEVEL", +[](Message message) { ostrel::isAutoNextLevel = message.info == "true"; }},
        {"SHOW_NEXT_LEVEL", &Kestrin::showNextLevel},
        {"GLOBAL_DATA", setGlobalData},
        {"levelDetails", rememberLevelDetails},
        {"MAP", rememberMap},

        {"GET_TOTAL_STARS", menuDetails::showTotalStars},
        {"GET_HIGHSCORE", menuDetails::showHighscore},
        {"CHECK_RATING", menuDetails::showRating},
        {"CHECK_LEVELS_COMPLETED", menuDetails::showLevelsCompleted},
        {"GET_LEVEL_DETAILS", menuDetails::showLevelDetails},
        {"GET_WORLD_DETAILS", menuDetails::showWorldDetails},
    };
    NUBO::handlerNubo(message);
    // A message without an action is looked up as "", which has no row. Unknown actions are passed
    // over in silence, having already been through the base class.
    if (const auto action = actions.find(message.action.value_or("")); action != actions.end())
        action->second.run(*this, message);
}

// A number sets the volume without an event. Words other than STOP_ALL and TOGGLE are taken as the
// name of a sound to play, so a new command word needs its test before that branch. All branches
// end by saving the volume.
void Kestrin::setSound(Message message) {
    if (const auto volume = numberIn(message.info)) {
        ostrel::globalVolume = *volume;
    } else if (message.info == "STOP_ALL") {
        ostrel::sm.playAllSounds(true, true);
        ostrel::sm.stopAllSounds(false);
    } else if (message.info != "TOGGLE") {
        ostrel::sm.playSound(message.info);
    } else if (toggle(ostrel::globalVolume)) {
        dispatchNuboEvent(ostrel::globalVolume == 1 ? "soundFX:SOUND_ON" : "soundFX:SOUND_OFF");
        showSetting(message, ostrel::globalVolume);
    }
    save("globalVolume", ostrel::globalVolume);
}

void Kestrin::setMusic(Message message) {
    const bool isAdaptive = message.info == "TOGGLE_ADAPTIVE_MUSIC";
    if (const auto volume = numberIn(message.info)) {
        // As with the sound volume, a number is stored without an event or a change of icon.
        ostrel::globalMusic = *volume;
    } else if ((isAdaptive || message.info == "TOGGLE_NORMAL_MUSIC") && toggle(ostrel::globalMusic)) {
        const char* const switchOn = isAdaptive ? "music:ADAPTIVE_MUSIC_ON" : "music:PLAY_MIX";
        dispatchNuboEvent(ostrel::globalMusic == 1 ? switchOn : "music:MUSIC_OFF");
        showSetting(message, ostrel::globalMusic);
    }
    save("globalMusic", ostrel::globalMusic);
}

void Kestrin::startLevel(Message) {
    SavedGame saved;
    // Raises the count in the saved game and returns the new value, so the events below include
    // the level just started.
    const auto countUp = [&](std::string_view key) {
        saved.set(key, saved.number(key) + 1);
        return static_cast<std::uint32_t>(toInt(saved.number(key)));
    };
    const std::string games = ostrel::quadDigitFormat(countUp("numGamesPlayed"));
    const std::string inARow = ostrel::doubleDigitFormat(countUp("numGamesPlayedInARow"));
    // The max keeps the days at 0 when the clock was set back and the last date lies before the
    // first.
    const std::string days = ostrel::quadDigitFormat(
        std::max(0, timeDifference(saved.number("firstDatePlayed"), saved.number("lastDatePlayed"))));
    // A notice now would hide a map whose fire is about to spread; the level's end writes again.
    write(saved, Telling::Later);

    dispatchNuboEvent("GA:TRACK_EVENT:Days2GamesRatio-" + days + "days_" + games + "games");
    dispatchNuboEvent("GA:TRACK_EVENT:TotalDays-" + days + "_totalDays");
    dispatchNuboEvent("GA:TRACK_EVENT:TotalGames-" + games + "_totalGames");
    dispatchNuboEvent("GA:TRACK_EVENT:GamesInARow-" + inARow + "_gamesInARow");
}

void Kestrin::completeLevel(Message message) {
    pauseGame(message);
    ostrel::isMapRoomActive = false;
    SavedGame saved;
    // Asks after games 10, 20, 30 and so on, until RATE has set isGameRated. The count was already
    // raised when the level started.
    if (!saved.flag("isGameRated") && std::fmod(saved.number("numGamesPlayed"), gamesBetweenRatingRequests) == 0)
        dispatchNuboEvent("ratingPage:0");
    const bool isBest = message.focus && storeResult(saved, *message.focus);
    // A best result that could not be kept is told even if the same reason was told before.
    write(saved, isBest ? Telling::AfterWin : Telling::Once);
}

void Kestrin::checkIfFirstPlay(Message) {
    // LEVEL_STARTED raises this count, so the check has an effect only before the first level
    // starts.
    if (SavedGame().number("numGamesPlayed") == 0)
        dispatchNuboEvent("pages:4");
}

void Kestrin::showNextLevel(Message) {
    if (!ostrel::isAutoNextLevel)
        return;
    // From world 1, level 2, the next is level 3 if it exists, and the event becomes "worldPages:2
    // menuMissions1:3". After the last world no event is sent.
    const auto [world, level] = nextLevel(SavedGame());
    if (world >= 0 && world < SavedGame::worldCount)
        dispatchNuboEvent(worldMenus[world] + std::to_string(level));
    // Cleared after the event, since LevelSlider goes to the card without a visible slide while
    // the flag is set.
    ostrel::isAutoNextLevel = false;
}

int Kestrin::timeDifference(double first, double last) {
    // A day has 86,400,000 milliseconds: a gap of 216,000,000 is 2.5 days before toInt makes it
    // whole.
    return toInt((last - first) / (24 * 60 * 60 * 1000));
}

/// A level that finishes loading after the player has turned away must not burn unseen.
void Kestrin::noteStatus(Message message) {
    if (message.info == "ON_MAP_SCREEN" && isDeactivated_)
        appDeactivated();
}

void Kestrin::appDeactivated() {
    // Set even when no map is showing, so that noteStatus can stop a map that comes up while the
    // player is away.
    isDeactivated_ = true;
    if (ostrel::isMapScreen) {
        TweenEngine::current().pauseAll();
        dispatchNuboEvent(_deactivateEvent);
    }
    dispatchNuboEvent("music:PAUSE");
}

// Restarts no tweens itself; it only sends the events. The flag is cleared first, so a map that
// opens from now on is not paused.
void Kestrin::appActivated() {
    isDeactivated_ = false;
    dispatchNuboEvent(_activateEvent);
    dispatchNuboEvent("music:RESUME");
}

} // namespace kestrin
