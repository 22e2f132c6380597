/*
 * Plays the game through its text events and checks what it keeps, says and shows. `start` builds
 * a stage around the game and reads the store, `finishLevel` feeds in a result, and `send`
 * triggers the rest. Results come back by several ways: `onDisk` for the file, `SavedGame` for the
 * values in memory, `readNotices` for the windows and `heard` for the events sent to the names
 * given to `listen`. A test that cares about events sent during the build must therefore call
 * `listen` before `start`.
 */
#include "framework/FaultNotice.hpp"
#include "game/GameClasses.hpp"
#include "game/SavedGame.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/LocalStore.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "support/runtime/FullDisk.hpp"
#include "support/runtime/Permissions.hpp"
#include "ui/core/PAGES.hpp"
#include "ui/core/TEXT.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Controller : public LayoutTest {
protected:
    // Gives the game a content folder of its own, with the built sounds copied in. The icon
    // library is written before `useLibraries` names it, and its single drawing covers frames 1 to
    // 4, the frames that the speed test steps through.
    Controller() {
        registerGameClasses();
        std::filesystem::create_directories(content.path() + "/content/shared");
        std::filesystem::copy(builtContentRoot() + "/content/shared/sounds", content.path() + "/content/shared/sounds");
        content.write("shared/libraries/icons.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
            <g id="icon" data-class="NUBO"><rect data-frame="1-4" width="5" height="5"/></g></svg>)");
        useLibraries("ui_core Kestrin icons");
    }

    /// Starts the game anew on whatever the store holds.
    void start(const std::string& screen = "") {
        // The saved game sits in a global that outlives a stage. Clearing it makes the next build
        // read the file again, so a second `start` stands for a restart and not for a game that
        // goes on with its old values.
        ostrel::savedGameInfo = nullptr;
        build(R"(<NUBO-stage>
                   <Kestrin-game PROPERTY-_signalList="game" EVENT-_deactivateEvent="menu:SHOW"/>
                   <NUBO-button><NUBO-plate/><icon-icon/></NUBO-button>)" +
              screen + "</NUBO-stage>");
    }

    // The event carries no result of its own: world, level, score and stars must all be in place
    // before it is sent. World and level count from 0, so the last level of the first world is 0,
    // 4.
    void finishLevel(int world, int level, double score, int stars) {
        ostrel::worldID = world;
        ostrel::levelID = level;
        root().setField("score", score);
        root().setField("starCount", stars);
        send("game:LEVEL_COMPLETED game:RESUME");
    }

    // Opens a new store on each call, so the answer comes from the file and shows what was really
    // written, whatever the running game holds.
    static Value onDisk() { return LocalStore("Kestrin").data(); }

    /// Each notice over the game, as its heading followed by its lines; then closes them as the player would.
    std::vector<std::vector<std::string>> readNotices() {
        // Closing the notices is part of the reading: the next call returns just those that have
        // appeared since, which is why an empty answer later in a test means that nothing new was
        // said.
        std::vector<std::vector<std::string>> read;
        for (const auto& notice : everythingIn<FaultNotice>(stage())) {
            read.push_back({notice->heading()});
            read.back().insert(read.back().end(), notice->lines().begin(), notice->lines().end());
            // The text is copied first, since this click takes the notice off the stage. Each
            // notice must hold an object named ok, for the result of the search is used unchecked.
            click(*findDownwards(*notice, [](const DisplayObject& object) { return object.name == "ok"; }));
            EXPECT_FALSE(notice->stage());
        }
        return read;
    }

    const std::string file = store.pathOf("Kestrin.json");
    static constexpr const char* notSaved = "Your progress could not be saved.";
    static constexpr const char* notUsed = "Your saved game could not be used as it was.";
};

/// What the store lacks is filled in; what it holds of the wrong type is replaced, named, and kept in the file set
/// aside.
TEST_F(Controller, MendsTheStoreKeyByKeyKeepsWhatItReplacesAndUnlocksEveryLevel) {
    // One fault of each kind: a text for a number, a number and an object where a level and a list
    // belong, and a wrong field inside a level that is otherwise sound. The volume of 0 is valid
    // and must survive.
    const std::string stored = R"({"globalVolume":0, "globalMusic":"loud", "numGamesPlayed":"many", "other":1,
        "numGamesPlayedInARow":7, "world0":[{"isLocked":true,"highscore":55.5,"starCount":2}, 3, {"starCount":"two"}],
        "world1":{"a":1}})";
    store.write("Kestrin.json", stored);
    listen("music");
    testing::internal::CaptureStderr();
    start();
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        HasSubstr("Kestrin.json holds values of the wrong type, which are replaced: globalMusic, numGamesPlayed, "
                  "world1, world0[1], world0[2].starCount\n"));
    EXPECT_EQ(store.read("Kestrin.json.damaged"), stored);
    // The stored volume of 0 turns the sound off, while the unusable music value gives way to the
    // default, which is on.
    EXPECT_THAT(heard, ElementsAre("music:SOUND_OFF:", "music:MUSIC_ON:", "music:PLAY_MIX:"));
    const Value saved = onDisk();
    const std::string fresh = R"({"isLocked":false,"highscore":0,"starCount":0})";
    // The third level keeps `starCount` in front because the file had that key: its value is
    // replaced in place and the missing keys follow. The list of three has grown to the five
    // levels of the first world, and the lock of the first level is gone.
    EXPECT_EQ(saved.get("world0").toJson(), R"([{"isLocked":false,"highscore":55.5,"starCount":2},)" + fresh +
                                                R"(,{"starCount":0,"isLocked":false,"highscore":0},)" + fresh + ',' +
                                                fresh + ']');
    EXPECT_EQ(saved.get("world1").list().size(), 15u);
    EXPECT_EQ(saved.get("numGamesPlayed"), Value(0));
    // The 7 was a valid number and is not named in the report above. It is 0 because a new start
    // ends the row of games.
    EXPECT_EQ(saved.get("numGamesPlayedInARow"), Value(0));
    EXPECT_EQ(saved.get("other"), Value(1));

    // Neither the mended store nor one that only lacks keys is set aside; a list longer than its world stays whole.
    testing::internal::CaptureStderr();
    start();
    // The first world has five levels and gets six entries here, of which the last must not be cut
    // off. The third world gets one entry and must be filled up to 15.
    store.write("Kestrin.json", R"({"world0":[{}, {}, {}, {}, {}, {"highscore":70}], "world2":[{"highscore":12}]})");
    start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("replaced")));
    // These are Kestrin.json and the one file set aside by the first start.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.path()), {}), 2);
    EXPECT_EQ(onDisk().get("world0").list().size(), 6u);
    EXPECT_EQ(SavedGame().level(0, 5)->highscore, 70);
    EXPECT_EQ(onDisk().get("world2").list().size(), 15u);
    EXPECT_EQ(SavedGame().level(2, 0)->highscore, 12);
}

/// A hand may put a number out of its range; the game itself may too, in a run, and then the file rightly holds it.
TEST_F(Controller, BringsNumbersOutOfRangeIntoItOnOpeningNamesThemAndKeepsTheFile) {
    // Scores run from 0 to 100, stars are whole numbers from 0 to 3, volumes run from 0 to 1 and
    // counts start at 0. The text "NaN" is a wrong type and not a number out of range, so it lands
    // in the other group of the report.
    const std::string stored = R"({"globalVolume":7, "globalMusic":-0.5, "numGamesPlayed":-3, "numGamesPlayedInARow":-2,
        "world0":[{"highscore":1e300,"starCount":99}, {"highscore":-4,"starCount":-1}, {"highscore":96.4,"starCount":2.5},
                  {"highscore":"NaN","starCount":3}]})";
    store.write("Kestrin.json", stored);
    listen("music");
    testing::internal::CaptureStderr();
    start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("Kestrin.json holds values of the wrong type, which are replaced: world0[3].highscore; and "
                          "values out of range, which are brought into it: globalVolume, globalMusic, numGamesPlayed, "
                          "world0[0].highscore, world0[0].starCount, world0[1].highscore, world0[1].starCount, "
                          "world0[2].starCount\n"));
    EXPECT_EQ(store.read("Kestrin.json.damaged"), stored);
    // Standard error tells the two groups apart. The notice joins them into one list, wrong types
    // first, and names all nine because the list is still short.
    EXPECT_THAT(readNotices(),
                ElementsAre(ElementsAre(notUsed,
                                        file + " held values that the game cannot use, which are replaced: "
                                               "world0[3].highscore, globalVolume, globalMusic, numGamesPlayed, "
                                               "world0[0].highscore, world0[0].starCount, world0[1].highscore, "
                                               "world0[1].starCount, world0[2].starCount.",
                                        "The file as it was is kept as " + file + ".damaged.")));
    EXPECT_EQ(std::tuple(ostrel::globalVolume, ostrel::globalMusic), std::tuple(1.0, 0.0));
    EXPECT_THAT(heard, ElementsAre("music:SOUND_ON:", "music:MUSIC_OFF:", "music:PLAY_MIX:"));
    const SavedGame saved;
    EXPECT_EQ(saved.number("numGamesPlayed"), 0);
    // 1e300 and 99 come down to 100 and 3, -4 and -1 go up to 0, and 2.5 stars round to 3. The
    // score of 96.4 was in range and stays, and the unusable one starts at 0.
    const std::pair<double, int> levels[] = {{100, 3}, {0, 0}, {96.4, 3}, {0, 3}};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(std::pair(saved.level(0, level)->highscore, saved.level(0, level)->starCount), levels[level]);
    }
    EXPECT_EQ(onDisk().get("world0").list()[0].get("highscore"), Value(100));

    // Ranges are enforced when the file is opened, not while the game runs: a volume of 7 set by
    // an event is kept in memory and written as it is, without a notice or another file set aside.
    send("game:SOUND:7 game:SAVE");
    EXPECT_EQ(SavedGame().number("globalVolume"), 7);
    EXPECT_EQ(onDisk().get("globalVolume"), Value(7));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.path()), {}), 2);
    EXPECT_THAT(readNotices(), IsEmpty());
}

/// A store of an older kind locks its levels with 0 and 1. The window names the first few of the values replaced, how
/// many there are and where they are all listed; standard error lists them all.
TEST_F(Controller, NamesALongListOfReplacedValuesByItsLengthAndFirstFewAndReportsItWhole) {
    std::vector<std::string> worlds;
    std::vector<std::string> keys;
    for (int world = 0; world < SavedGame::worldCount; ++world) {
        std::vector<std::string> levels;
        // 5 + 15 + 15 levels make the 35 values in the notice. Each lock is the number 0 or 1
        // where a boolean belongs, so every one of them is replaced, even a 0 that means the same
        // as the new value.
        for (int level = 0; level < (world == 0 ? 5 : 15); ++level) {
            levels.push_back(R"({"isLocked":)" + std::to_string(level % 2) + '}');
            keys.push_back("world" + std::to_string(world) + '[' + std::to_string(level) + "].isLocked");
        }
        worlds.push_back("\"world" + std::to_string(world) + "\":[" + join(levels, ",") + ']');
    }
    store.write("Kestrin.json", '{' + join(worlds, ",") + '}');
    testing::internal::CaptureStderr();
    start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("which are replaced: " + join(keys, ", ") + '\n'));
    // The first five names are spelled out, and the remaining 30 are given as a count.
    EXPECT_THAT(readNotices(),
                ElementsAre(ElementsAre(notUsed,
                                        file + " held 35 values that the game cannot use, which are replaced: "
                                               "world0[0].isLocked, world0[1].isLocked, world0[2].isLocked, "
                                               "world0[3].isLocked, world0[4].isLocked and 30 more, all listed on "
                                               "standard error.",
                                        "The file as it was is kept as " + file + ".damaged.")));
}

/// The player would otherwise meet a game at zero without a word. A file that the player may not read may hold all of
/// their progress: it is neither set aside nor overwritten, and what is won meanwhile lives only in memory.
TEST_F(Controller, TellsOfASavedGameThatItCannotUseAndLeavesOneThatItMayNotRead) {
    store.write("Kestrin.json", "{\"cut\": ");
    start();
    EXPECT_THAT(readNotices(),
                ElementsAre(ElementsAre(notUsed, file + " is damaged, and the game starts from the beginning.",
                                        "The file as it was is kept as " + file + ".damaged.")));

    const std::string progress = R"({"world0":[{"isLocked":false,"highscore":87.5,"starCount":3}]})";
    store.write("Kestrin.json", progress);
    {
        // The file loses its permissions until the end of this block, so the game can tell that it
        // exists but not what it holds.
        const WithoutPermissions unreadable(file, std::filesystem::perms::all);
        start();
        EXPECT_THAT(readNotices(), ElementsAre(ElementsAre(
                                       notUsed, "The game is not allowed to read " + file +
                                                    ". It leaves the file as it is and starts from the beginning, but "
                                                    "cannot save what you do now.")));
        // Changing a setting tries to save and fails, but the notice at the start has already told
        // the player so. A win is worth a second warning, as the next step shows.
        send("game:SOUND:TOGGLE");
        EXPECT_THAT(readNotices(), IsEmpty());
        finishLevel(0, 0, 96.4, 3);
        EXPECT_THAT(readNotices(),
                    ElementsAre(ElementsAre(notSaved, "The game is not allowed to read " + file +
                                                          ", and does not write over it. What you do is kept only "
                                                          "while the game runs.")));
        EXPECT_EQ(SavedGame().level(0, 0)->highscore, 96.4);
    }
    // The permissions are back, so the file can be read again and compared. The other file in the
    // folder is the damaged one from the first part of the test.
    EXPECT_EQ(store.read("Kestrin.json"), progress);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.path()), {}), 2);

    // A damaged file that cannot be renamed aside stands in the way of every save, which says so once.
    store.write("Kestrin.json", "[1]");
    // Renaming a file needs write permission on its folder, not on the file itself. Taking it from
    // the folder is what blocks setting the file aside.
    const WithoutPermissions readOnly(store.path(), std::filesystem::perms::owner_write);
    start();
    EXPECT_THAT(readNotices(),
                ElementsAre(ElementsAre(
                    notUsed, file + " is damaged, and the game starts from the beginning.",
                    "It cannot be renamed aside, so the game leaves it as it is, and cannot save what you do now.")));
    // A level without a star is no win, so the notice from the start is enough.
    finishLevel(0, 0, 0, 0);
    EXPECT_THAT(readNotices(), IsEmpty());
    EXPECT_EQ(store.read("Kestrin.json"), "[1]");
}

/// A notice at a level's start would hide a map whose fire is about to spread; the level's end writes again.
TEST_F(Controller, TellsOfAFailedSaveOnceForEachReasonAndAfterEveryWinAndSavesItWithTheNextSaveThatWorks) {
    start();
    const std::string kept = " What you do is kept while the game runs, and saved by the next save that works; the "
                             "game tries once more as it ends.";
    {
        const WithoutPermissions readOnly(store.path(), std::filesystem::perms::owner_write);
        // The save at the start of a level fails silently. The failure is told when the level
        // ends, although that level brought no star.
        send("game:LEVEL_STARTED");
        EXPECT_THAT(readNotices(), IsEmpty());
        finishLevel(0, 1, 0, 0);
        EXPECT_THAT(readNotices(), ElementsAre(ElementsAre(notSaved, "The game is not allowed to write in " +
                                                                         store.path() + "." + kept)));
        // The reason has not changed, so neither the toggle, nor another start, nor an end without
        // a star repeats the notice. The win after them does.
        send("game:SOUND:TOGGLE game:LEVEL_STARTED");
        finishLevel(0, 1, 0, 0);
        EXPECT_THAT(readNotices(), IsEmpty());
        finishLevel(0, 1, 87.5, 3);
        EXPECT_THAT(readNotices(), testing::SizeIs(1));
    }
    // The folder can be written again, and one save brings in all that was gathered while it could
    // not: the win, the two level starts and the sound switched off.
    send("game:SAVE");
    const Value saved = onDisk();
    EXPECT_EQ(saved.get("world0").list()[1].get("highscore"), Value(87.5));
    EXPECT_EQ(saved.get("numGamesPlayed"), Value(2));
    EXPECT_EQ(saved.get("globalVolume"), Value(0));

    // A full disk is a different reason from a missing permission, so even a toggle is enough to
    // bring up a notice again.
    const FullDisk full;
    send("game:SOUND:TOGGLE");
    EXPECT_THAT(readNotices(),
                ElementsAre(ElementsAre(notSaved, "The disk that holds " + store.path() + " is full." + kept)));
}

/// Another game on the same store writes between this one's saves. A save loses nothing of either: the better score
/// and stars, a level unlocked in either, the sum of the counts, the first start and the last, a reward from either,
/// and of each setting the value of the game that changed it. This game then shows what the other won.
TEST_F(Controller, ASaveMergesWhatAnotherGameWroteMeanwhileByTheMeaningOfEachKey) {
    // The values that both games start from. A merge needs them to tell what each side has added
    // or changed since.
    store.write("Kestrin.json", R"({"numGamesPlayed": 10, "world0": [{"highscore": 40, "starCount": 1}]})");
    start();
    Value other = onDisk();
    const double firstDate = other.get("firstDatePlayed").toNumber();
    const double lastDate = other.get("lastDatePlayed").toNumber();
    // Returns a reference into `other`, so assigning to the result edits that document. It
    // captures the variable and not its value, and so still works after `other` is read anew
    // further down.
    const auto otherLevel = [&](int level) -> Value& { return other["world0"].editList()[level]; };
    other["numGamesPlayed"] = 13;
    other["globalVolume"] = 0.5;
    other["globalMusic"] = 0;
    other["isGameRated"] = true;
    other["firstDatePlayed"] = firstDate - 1000;
    other["lastDatePlayed"] = lastDate + 1000;
    other["fromAnotherGame"] = "kept";
    otherLevel(0) = Value::Map{{"isLocked", false}, {"highscore", 60}, {"starCount", 2}};
    otherLevel(1) = Value::Map{{"isLocked", false}, {"highscore", 74.3}, {"starCount", 3}};
    otherLevel(2)["isLocked"] = true;
    otherLevel(4)["highscore"] = 1e300;
    // Replaces the file behind the back of the running game, which still holds the old values in
    // memory.
    ASSERT_TRUE(writeFileAtomically(file, other.toJson()));

    // Locks a level in memory that is open in the file, the reverse of the third level, which the
    // other game has locked. Both must come out unlocked.
    SavedGame().setLevel(0, 3, {.isLocked = true});
    send("game:LEVEL_STARTED game:LEVEL_STARTED");
    node("button").dispatchNuboEvent("game:SOUND:TOGGLE");
    finishLevel(0, 0, 90, 3);

    const Value saved = onDisk();
    const auto level = [&](int index, const char* key) { return saved.get("world0").list()[index].get(key); };
    // The count is 10 at the start, plus 3 from the other game and 2 started here, which gives 15;
    // adding the totals 13 and 12 would count the first 10 twice. The volume was changed on both
    // sides and this game's 0 wins, while the music was changed only by the other, whose 0 is
    // taken. The score of 1e300 is ignored and not brought down to 100, or any broken file would
    // hand out a perfect score.
    const std::pair<Value, Value> keys[] = {
        {level(0, "highscore"), 90},
        {level(0, "starCount"), 3},
        {level(1, "highscore"), 74.3},
        {level(1, "starCount"), 3},
        {level(2, "isLocked"), false},
        {level(3, "isLocked"), false},
        {level(4, "highscore"), 0},
        {saved.get("numGamesPlayed"), 15},
        {saved.get("globalVolume"), 0},
        {saved.get("globalMusic"), 0},
        {saved.get("isGameRated"), true},
        {saved.get("firstDatePlayed"), firstDate - 1000},
        {saved.get("lastDatePlayed"), lastDate + 1000},
        {saved.get("fromAnotherGame"), "kept"},
    };
    for (std::size_t key = 0; key < std::size(keys); ++key) {
        // The index in the message is the row of the table above, since a failure inside the loop
        // would not tell which key it was.
        EXPECT_EQ(keys[key].first.toJson(), keys[key].second.toJson()) << "key " << key;
    }
    EXPECT_EQ(SavedGame().level(0, 1)->highscore, 74.3);

    // A reset here stays a reset, for the file holds nothing that this game did not know; what the other game wins
    // afterwards still comes in.
    send("game:RESET_DATA game:SAVE");
    EXPECT_EQ(onDisk().get("numGamesPlayed"), Value(0));
    EXPECT_EQ(onDisk().get("world0").list()[1].get("highscore"), Value(0));
    other = onDisk();
    // Unlike the old results, this score is new to the running game, so it is merged in while the
    // first level stays at 0.
    otherLevel(4)["highscore"] = 30;
    ASSERT_TRUE(writeFileAtomically(file, other.toJson()));
    send("game:SAVE");
    EXPECT_EQ(onDisk().get("world0").list()[4].get("highscore"), Value(30));
    EXPECT_EQ(onDisk().get("world0").list()[0].get("highscore"), Value(0));
}

TEST_F(Controller, StoresOnlyBetterResultsWithAStarAndShowsThemAfterARestart) {
    start();
    // The second result replaces the first. The third has the same score with fewer stars and must
    // not lower the 3, and the fourth has no star, so its score of 10 is not stored.
    finishLevel(2, 3, 40, 1);
    finishLevel(2, 3, 87.5, 3);
    finishLevel(2, 3, 87.5, 2);
    finishLevel(2, 4, 10, 0);
    // Builds the stage anew so that the numbers shown come from the file. The bare object has no
    // children to fill in and also asks about a world that does not exist; the queries must pass
    // over both without harm.
    start(R"(<TEXT-total EVENT-_completeEvent="game:GET_TOTAL_STARS:world2"/>
             <NUBO-card EVENT-_completeEvent="game:GET_LEVEL_DETAILS:world2:3">
               <PAGES-lock><NUBO-open/><NUBO-locked/></PAGES-lock><a/><b/><c/><NUBO-pieces><d/><NUBO-padlock/></NUBO-pieces><e/>
               <NUBO-stars><icon-first/><icon-second/><icon-third/></NUBO-stars><TEXT-best/>
             </NUBO-card>
             <NUBO-bare EVENT-_completeEvent="game:GET_LEVEL_DETAILS:world2:3 game:GET_WORLD_DETAILS game:CHECK_RATING
                                              game:CHECK_LEVELS_COMPLETED:world2 game:GET_LEVEL_DETAILS:world9:1"/>)");
    // The best result has 3 stars, out of 15 levels with 3 stars each.
    EXPECT_EQ(node<TEXT>("total")._content, "3/45");
    EXPECT_EQ(node<TEXT>("best")._content, "Highscore: 87.5%");
    EXPECT_EQ(node("third").currentFrame(), 2);
    EXPECT_EQ(node<PAGES>("lock").currentID, 0);
    EXPECT_FALSE(node("padlock").visible());
    EXPECT_EQ(SavedGame().level(2, 4)->highscore, 0);
}

TEST_F(Controller, AWinUnlocksTheNextLevelAcrossWorldsAndTheListShowsIt) {
    start(R"(<NUBO-list>
               <NUBO-level0><NUBO-open><a/><b/><c/><NUBO-stars><icon-first/><icon-second/></NUBO-stars></NUBO-open>
                 <NUBO-locked0/></NUBO-level0>
               <NUBO-level1><NUBO-open1/><NUBO-locked1/></NUBO-level1>
             </NUBO-list>)");
    // Made after `start`, and a view of the shared saved game and not a copy: it sees what the
    // results sent below change.
    SavedGame saved;
    // A start unlocks every level, so the locks that this test needs are set by hand afterwards.
    for (const auto& [world, level] : {std::pair{0, 1}, {1, 0}, {1, 4}, {2, 0}, {2, 1}})
        saved.setLevel(world, level, {.isLocked = true});
    // Level 4 is the last of the first world, so its win opens level 0 of the second. The next
    // result has no star and opens nothing, and the last level of the last world has no successor.
    finishLevel(0, 4, 50, 1);
    finishLevel(1, 3, 50, 0);
    finishLevel(2, 14, 50, 1);
    send("game:UNLOCK:world9");
    EXPECT_FALSE(saved.level(1, 0)->isLocked);
    EXPECT_TRUE(saved.level(1, 4)->isLocked) << "no star, no key";
    EXPECT_TRUE(saved.level(2, 0)->isLocked);

    saved.setLevel(0, 0, {.highscore = 90, .starCount = 2});
    // The list fills its children by their level. Level 0 is open with two stars, so the second
    // star shows frame 2; level 1 is still locked from above and shows its lock.
    node("list").dispatchNuboEvent("game:CHECK_LEVELS_COMPLETED:world0");
    EXPECT_EQ(std::tuple(node("open").visible(), node("locked0").visible(), node("second").currentFrame()),
              std::tuple(true, false, 2));
    EXPECT_EQ(std::tuple(node("open1").visible(), node("locked1").visible()), std::tuple(false, true));

    // Opens the whole world at once and writes it to the file without a separate save event.
    send("game:UNLOCK:world2");
    EXPECT_FALSE(onDisk().get("world2").list()[1].get("isLocked").toBool());
}

TEST_F(Controller, CyclesTheSpeedAndTogglesTheSettings) {
    start();
    // Each row is the event's argument, then the speed, the icon's frame and the burn-out flag
    // expected after it. The rows build on each other: toggling goes from 1 to 2, 0.5 and back to
    // 1, and from 10 it also returns to 1. UPDATE changes only the icon, and an empty argument
    // stops time.
    const std::tuple<std::string, double, int, bool> steps[] = {
        {"TOGGLE", 2, 2, false}, {"TOGGLE", 0.5, 4, false}, {"TOGGLE", 1, 1, false}, {"10", 10, 1, true},
        {"UPDATE", 10, 3, true}, {"TOGGLE", 1, 1, false},   {"", 0, 1, false},       {"TOGGLE_OFF", 1, 1, false}};
    for (const auto& [info, speed, frame, isBurnOut] : steps) {
        // Sent from the button and not from the stage, because the icon to change is the one
        // inside the sender.
        node("button").dispatchNuboEvent("game:SPEED:" + info);
        EXPECT_EQ(std::tuple(tweens().timeScale(), node("icon").currentFrame(), ostrel::isBurnOut),
                  std::tuple(speed, frame, isBurnOut));
    }

    listen("soundFX music");
    node("button").dispatchNuboEvent(
        "game:MUSIC:TOGGLE_NORMAL_MUSIC game:MUSIC:TOGGLE_ADAPTIVE_MUSIC game:SOUND:TOGGLE");
    EXPECT_THAT(heard, ElementsAre("music:MUSIC_OFF:", "music:ADAPTIVE_MUSIC_ON:", "soundFX:SOUND_OFF:"));
    EXPECT_EQ(node("icon").currentFrame(), 2);
    EXPECT_EQ(onDisk().get("globalVolume"), Value(0));
}

TEST_F(Controller, CountsLevelStartsAndAsksForARatingEveryTenth) {
    start();
    listen("GA pages ratingPage");
    // The first check comes before any level has been started and leads to page 4. The second
    // follows a start and must stay silent.
    send("game:CHECK_IF_FIRST_PLAY game:LEVEL_STARTED game:CHECK_IF_FIRST_PLAY");
    EXPECT_THAT(heard,
                ElementsAre("pages:4:", "GA:TRACK_EVENT:Days2GamesRatio-0000days_0001games",
                            "GA:TRACK_EVENT:TotalDays-0000_totalDays", "GA:TRACK_EVENT:TotalGames-0001_totalGames",
                            "GA:TRACK_EVENT:GamesInARow-01_gamesInARow"));
    // With the start above, these make 20 games. The tenth asks for a rating; the twentieth would
    // ask again, but the player has rated at the fifteenth, so one request remains.
    for (int game = 2; game <= 20; ++game) {
        send(game == 15 ? "game:RATE game:LEVEL_STARTED" : "game:LEVEL_STARTED");
        finishLevel(0, 0, 0, 0);
    }
    EXPECT_THAT(heard, Contains("ratingPage:0:").Times(1));
}

TEST_F(Controller, LeadsOnToTheNextLevelOnce) {
    start();
    listen("worldPages menuBootCamp menuMissions1 menuMissions2");
    // From 0, 1 the way leads to level 2 of the same world, and from 0, 4 to level 0 of the next.
    // After 2, 14 nothing follows. The page of a world is its number plus one.
    for (const auto& [world, level] : {std::pair{0, 1}, {0, 4}, {2, 14}}) {
        finishLevel(world, level, 0, 0);
        // The event is sent twice, and the second must do nothing, or each step would appear twice
        // in the list below.
        send("game:AUTO_NEXT_LEVEL:true game:SHOW_NEXT_LEVEL game:SHOW_NEXT_LEVEL");
    }
    EXPECT_THAT(heard, ElementsAre("worldPages:1:", "menuBootCamp:2:", "worldPages:2:", "menuMissions1:0:"));
}

TEST_F(Controller, PausesALevelWhenTheWindowLosesTheFocus) {
    start();
    listen("menu");
    // Away from the map there is no level to pause, so losing the focus sends nothing.
    setActive(false);
    setActive(true);
    EXPECT_THAT(heard, IsEmpty());

    bool hasRun = false;
    // A call due after 0.5 seconds that has not run after 1 shows that time stands still. Getting
    // the focus back does not set it going again; the menu is left open for the player.
    tweens().delayedCall(0.5, [&] { hasRun = true; });
    ostrel::isMapScreen = true;
    setActive(false);
    setActive(true);
    wait(1);
    EXPECT_THAT(heard, ElementsAre("menu:SHOW:"));
    EXPECT_FALSE(hasRun);
}

TEST_F(Controller, SharesOnlyWhereAnEndpointIsSetAndOnlyForAClick) {
    // The second asks only once a tween that its click starts has ended, which is no longer the click.
    start(R"(<square-share CLICK_DISPATCH="game:FACEBOOK"/>
             <square-later PROPERTY-x="200" CLICK="{alpha:0.5, time:0.1}|game:FACEBOOK"/>)");
    listen("game");
    // A real click, but no endpoint is set yet, so no link opens.
    click(node("share"));
    ostrel::configParams["share_endpoint"] = "https://share.example/feed";
    // The ampersand would split the address into a further parameter if it were not encoded, hence
    // the %26 in the expected link.
    ostrel::configParams["share_app_id"] = "4&2";
    send("game:FACEBOOK");
    click(node("later"));
    wait(0.5);
    click(node("share"));
    // All four requests reached the game, yet a single link was opened: the first had no endpoint,
    // the second no click, and the third came after its click was over.
    EXPECT_THAT(heard, Contains("game:FACEBOOK:").Times(4));
    ASSERT_EQ(host().openedLinks.size(), 1u);
    EXPECT_THAT(
        host().openedLinks[0].url,
        testing::StartsWith("https://share.example/feed?app_id=4%262&link=&picture=&name=Kestrin&caption=%3Cb"));
}

TEST_F(Controller, TheCarouselSlidesClampsAndComesBackOnItsCard) {
    listen("log");
    start(
        R"(<LevelSlider-menu PARAM-_mainWidth="300" EVENT-_updateEvent="log:id"><square-a/><square-b/><square-c/></LevelSlider-menu>)");
    EXPECT_EQ(centreOf(node("a")), (Point{400, 240}));

    // There are three cards, so 9 is brought down to 2, the last. The slide takes between 0.5 and
    // 0.7 seconds, and the cards take no clicks until it has ended.
    send("menu:9");
    wait(0.5);
    EXPECT_FALSE(node("menu").mouseChildren);
    wait(0.2);
    EXPECT_TRUE(node("menu").mouseChildren);
    EXPECT_EQ(centreOf(node("c")), (Point{400, 240}));

    swipe(1);
    // While the carousel is disabled, neither the event nor the swipe may move it. The log shows 1
    // again but no second 0, so it stayed on the middle card.
    send("menu:DISABLE menu:--");
    swipe(1);
    // Rebuilding and resizing lay the cards out again. The middle card must land in the new
    // centre, x 500 of a width of 1000.
    ostrel::rootNubo->refreshNubo(false);
    resize(1000, 480);
    EXPECT_EQ(centreOf(node("b")), (Point{500, 240}));
    EXPECT_THAT(heard, ElementsAre("log:0:", "log:2:", "log:1:", "log:1:"));
}

TEST_F(Controller, TheCarouselTellsWhenItStandsAtAnEnd) {
    const std::string ends =
        R"(EVENT-_updateEvent="log:AT:id" EVENT-_firstCardEvent="log:FIRST" EVENT-_lastCardEvent="log:LAST")";
    listen("log");
    start("<LevelSlider-menu " + ends + "><square-a/><square-b/><square-c/></LevelSlider-menu>");
    send("menu:++ menu:9");
    swipe(1);
    send("menu:--");
    // The position is reported before the end that it reaches. Emptying the list here keeps the
    // second carousel's events apart from these.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("log:AT:0", "log:FIRST:", "log:AT:1", "log:AT:2",
                                                      "log:LAST:", "log:AT:1", "log:AT:0", "log:FIRST:"));

    // A single card is the first and the last at once, so both events are sent.
    start("<LevelSlider-menu " + ends + "><square-a/></LevelSlider-menu>");
    EXPECT_THAT(heard, ElementsAre("log:AT:0", "log:FIRST:", "log:LAST:"));
}

} // namespace
} // namespace kestrin
