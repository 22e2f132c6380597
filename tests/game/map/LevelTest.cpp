/*
 * Plays whole levels in a map room and checks what a player and the other components would notice.
 * The tests write small levels, start them by command, move time on with wait() and then compare
 * the commands heard, the text of named fields, the units placed and what went to stderr. Starting
 * takes about a second of that time, so a test that loads by LOAD_MAP waits more than one second
 * before it looks at the running level. Tests that need an exact score count trees as lost
 * directly instead of letting a fire burn.
 */
#include "framework/FaultNotice.hpp"
#include "game/SavedGame.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/io/Compression.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/game/MapRoomTest.hpp"
#include "units/Unit.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Its one fire is out after 2 seconds, and it ends after 3.
TestLevel shortLevel(std::string units = {}) {
    // Ten of the twelve cells are T, so one lost tree is a tenth of the wood; the tests that
    // expect 80% after one loss rely on this.
    return {.rows = {"*sTTTTTTTTTT"},
            .units = std::move(units),
            .attributes = "PARAM-_burnTimeMinGrass='1' PARAM-_burnTimeMaxGrass='1' EVENT-_levelStartEvent='test:GO'"};
}

/// 1200 by 600 pixels.
TestLevel wideLevel(std::string units = {}) {
    // Four characters of 60 cells make 240 columns and two rows of 60 make 120; at 5 pixels a cell
    // that is 1200 by 600.
    return {.rows = {"TTTT", "TTTT"}, .cellsPerCharacter = 60, .units = std::move(units)};
}

/// A map file with some of its CBOR changed, as a hand may have changed it.
std::string editedMapFile(const TestLevel& level, std::string_view from, std::string_view to) {
    // The file is inflated, changed and deflated again, so the result is still a sound compressed
    // stream and only the record inside it is at fault.
    const std::string file = MapRoomTest::mapFileOf(level);
    Inflater inflater(file, std::size_t{1} << 24);
    const std::string cbor{std::istreambuf_iterator<char>(&inflater), {}};
    // Without this check a change in the encoding would leave nothing to replace, and the test
    // would go on with an undamaged map.
    EXPECT_THAT(cbor, HasSubstr(from));
    return deflateBytes(replaceAll(cbor, from, to));
}

// Adds two helpers to the map room fixture: one sets a loss of trees without a fire, the other
// collects the error output of an action.
class LevelTest : public MapRoomTest {
protected:
    // Counts the same cell again and again, so the count can be larger than a fire would reach in
    // the time and does not depend on how it spreads.
    void loseTrees(int count) {
        for (int index = 0; index < count; ++index)
            room().terrainCounter(cell(2, 0));
    }

    // Returns only what is written to stderr while the action runs. GoogleTest allows one capture
    // at a time, so the action must not call this again.
    std::string errorsOf(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(LevelTest, SendsItsCommandsFromStartToResult) {
    buildLevels({shortLevel(), shortLevel()});
    listen("test game music bomber waterBomberButton nextButton bgResults GA");
    // Nothing may be sent at 0.9 seconds and the whole start sequence must be out by 1.1, which
    // pins the delay of the start to about one second.
    send("map:LOAD_MAP:0-1");
    wait(0.9);
    EXPECT_THAT(heard, IsEmpty());
    wait(0.2);
    // The exchange empties the list as it is compared, so the later check sees only what the end
    // of the level sends.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("waterBomberButton:HIDE:", "bomber:RESET:", "music:RESET:", "music:ADAPTIVE_MUSIC_ON:",
                            "test:GO:", "GA:TRACK_PAGE:map0-1", "game:LEVEL_STARTED:", "game:STATUS:ON_MAP_SCREEN"));

    // One tree of ten is 10% lost, and the score falls by twice that share: 100 - 2 * 10 = 80.
    loseTrees(1);
    wait(4);
    // The level has ended by now, as it lasts 3 seconds and 4 have passed. A dead unit reported
    // this late must not turn the success into a failure.
    send("map:DEAD_UNIT");
    EXPECT_THAT(heard, ElementsAre("nextButton:SHOW:", "test:COMPLETED:", "bgResults:0:", "game:LEVEL_COMPLETE:",
                                   "music:STING:", "GA:TRACK_EVENT:Score-SUCCESS-0_1-80"));
    EXPECT_EQ(field("resultTitle"), "<h3_1>2</h3_1>");
    EXPECT_EQ(field("resultScore"), "New Highscore: 80%");
    EXPECT_EQ(field("scoreDisplay"), "Score: 80% ");
}

TEST_F(LevelTest, TheResultFollowsTheCellsAtTheMomentOfTheEnd) {
    struct Case {
        int lostTrees;
        std::string command;
        double score;
        int stars;
        std::string info;
    };
    // One row of ten characters at 10 cells each gives 100 by 10, so 1000 trees, and each lost one
    // costs 0.2 points.
    buildLevels({{.rows = {"TTTTTTTTTT"}, .cellsPerCharacter = 10}},
                "<NUBO-stars><NUBO-a/><NUBO-b/><NUBO-c/></NUBO-stars>");
    // With 60 saved beforehand, a score of exactly 60 must not count as new. The two cases above
    // it, 60.2 and 100, come in rising order, so each also beats the one before.
    SavedGame().setLevel(0, 0, {.highscore = 60});
    // The losses lie on both sides of each limit: 199 lost give 100 - 39.8 = 60.2 and three stars,
    // 200 give 60 and two, 300 give 40 and still two, 301 give 39.8 and one. 600 would give -20,
    // which is held at 0. A dead unit or civilian gives 0 with the wood untouched.
    for (const Case& each : {Case{199, "", 60.2, 3, "Excellent"},
                             {200, "", 60, 2, "Nice"},
                             {300, "", 40, 2, "Nice"},
                             {301, "", 39.8, 1, "Not bad"},
                             {600, "", 0, 0, "Too much"},
                             {0, "map:DEAD_UNIT", 0, 0, "a unit"},
                             {0, "map:DEAD_CIVILIAN", 0, 0, "a civilian"},
                             {0, "", 100, 3, "Excellent"}}) {
        restartLevel();
        loseTrees(each.lostTrees);
        send(each.command);
        // Asking for the score directly spares each case the wait for the fire to burn out.
        room().calculateFinalScore();
        node("stars").dispatchNuboEvent("map:CHECK_RATING");
        EXPECT_EQ(field("score"), each.score);
        EXPECT_EQ(field("starCount"), each.stars) << each.score;
        EXPECT_THAT(field("resultInfo").toText(), HasSubstr(each.info));
        EXPECT_THAT(field("resultStatus").toText(), HasSubstr(each.stars > 0 ? "SUCCESS" : "FAILED"));
        EXPECT_EQ(field("resultScore").toText().starts_with("New"), each.score > 60);
    }
}

TEST_F(LevelTest, TheCriticalCueComesOnceALevel) {
    buildLevels({{.rows = {"TTTTTTTTTT"}}});
    for (int round = 0; round < 2; ++round) {
        restartLevel();
        if (round == 0)
            listen("music");
        // Drops what the restart itself sent to the music, so that just the cue is left to
        // compare.
        heard.clear();
        // Three of ten trees lost bring the score to 40. The cue must come once in the 3 seconds
        // that follow, and again in the second round, since a restart makes it due anew.
        loseTrees(3);
        wait(3);
        EXPECT_THAT(heard, ElementsAre("music:FIRE_CRITICAL:"));
    }
    // With the three from the last round this makes eight of ten, which would be -60 and shows as
    // 0%.
    loseTrees(5);
    wait(1);
    EXPECT_EQ(field("scoreDisplay"), "Score: 0%  FAILED");
}

TEST_F(LevelTest, APendingEndNeverReachesAnotherLevel) {
    buildLevels({shortLevel(), shortLevel()});
    listen("test");
    for (const std::string command : {"map:RESTART", "map:HIDE", "map:LOAD_MAP:0-1"}) {
        restartLevel();
        // At 2.5 seconds the fire is out but the level, which ends at 3, is not yet over, so each
        // command arrives while the end is pending. The 2 seconds after it run past that moment,
        // and a leaked end would be heard as test:COMPLETED.
        wait(2.5);
        send(command);
        wait(2);
        EXPECT_THAT(heard, testing::Each("test:GO:")) << command;
    }
    // The last command loaded 0-1, which starts after about a second and so has run for only about
    // one of its 3 seconds.
    EXPECT_FALSE(isLevelOver());
}

TEST_F(LevelTest, HidingCancelsAStartAndARequest) {
    buildLevels({shortLevel()});
    listen("test");
    // The three commands go out together, so the hiding comes before the delayed start is due; 2
    // seconds are enough for a start that was not cancelled to be heard.
    send("map:LOAD_MAP:0-0 map:RESTART map:HIDE");
    wait(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LevelTest, ADisposedMapRoomIsSilentAndFreed) {
    startLevel(shortLevel("Hoser:20:0 Helicopter:30:0 Bomber:0:0:9"));
    // A weak pointer watches the unit without keeping it alive, while the strong one to the room
    // below lets the room be used after its disposal.
    const std::weak_ptr hoser = share(&node<Unit>("Hoser0"));
    std::shared_ptr map = share(&room());
    // Leaves a start and a request pending at the moment of disposal, the hardest case for staying
    // silent.
    send("map:LOAD_MAP:0-0 map:RESTART");
    map->dispose();

    listen("test progress");
    send("map:RESTART unit:NORMAL bomber:RESET");
    wait(5);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(root().numChildren(), 0);
    // Once the root's slot and the test's own pointer are let go, the unit expires only if nothing
    // else, such as a tween or a listener, still owns it.
    root().setSlot(0, nullptr);
    map.reset();
    EXPECT_TRUE(hoser.expired());
}

TEST_F(LevelTest, BadRequestsAreReportedAndTheNextLevelLoads) {
    buildLevels({shortLevel(), shortLevel(), shortLevel()});
    // Level 0-1 now has a damaged file and 0-2 none, while 0-0 stays good for the last step.
    content.write("content/map-0_1.map", "rubbish");
    std::remove(content.pathOf("content/map-0_2.map").c_str());
    const auto load = [&](const std::string& place) {
        return errorsOf([&] {
            send("map:LOAD_MAP:" + place);
            wait(1.1);
        });
    };
    for (const std::string level : {"1", "2"}) {
        EXPECT_THAT(load("0-" + level), HasSubstr("map-0_" + level + ".map"));
        EXPECT_FALSE(ostrel::isMapScreen);
        EXPECT_FALSE(room().childByName("map")->visible());
    }
    // In turn: a level past the three built, a world that does not exist, a place that is no
    // number, one that is no whole number, and none at all. The level ID stays at 2, from the
    // attempt at 0-2, so a refused place changes nothing.
    for (const std::string place : {"0-3", "1-0", "x-0", "0-0.5", ""}) {
        EXPECT_THAT(load(place), HasSubstr("no level"));
        EXPECT_EQ(ostrel::levelID, 2);
    }
    // An empty error text shows that the earlier failures left nothing behind that disturbs a good
    // level.
    EXPECT_EQ(load("0-0"), "");
    EXPECT_TRUE(ostrel::isMapScreen);
}

TEST_F(LevelTest, AMapThatCannotBeLoadedIsNamedToThePlayerWhoIsLedBackToTheLevels) {
    const std::string path = content.pathOf("content/map-0_0.map");
    // Each case holds the file's content, or nothing for a missing file, then what stderr must say
    // and what the player must read. The last two edit one value in an otherwise good map. The NaN
    // ends in a zero byte, which would cut off a plain literal, so that string is built with its
    // length of 17.
    const struct {
        std::optional<std::string> file;
        std::string reported;
        std::string line;
    } cases[] = {
        {std::nullopt, "content/map-0_0.map: No such file or directory (tried " + path + ")",
         "content/map-0_0.map could not be read."},
        {"rubbish", "content/map-0_0.map: ", "content/map-0_0.map is damaged: "},
        {editedMapFile(shortLevel(), "\x6BstartOnFire\xF5", "\x6BstartOnFire\x63yes"),
         "content/map-0_0.map: the cell in column 0, row 0 has \"yes\" for startOnFire, which takes true or false "
         "(tried " +
             path + ")",
         "content/map-0_0.map is damaged: the cell in column 0, row 0 has \"yes\" for startOnFire, which takes true or "
         "false."},
        {editedMapFile(shortLevel(), "\x6DwetMultiplier\x01", std::string("\x6DwetMultiplier\xF9\x7E\x00", 17)),
         "the cell in column 0, row 0 has NaN for wetMultiplier, which takes a finite number (tried " + path + ")",
         "content/map-0_0.map is damaged: the cell in column 0, row 0 has NaN for wetMultiplier, which takes a finite "
         "number."},
    };
    listen("pages");
    for (const auto& [file, reported, line] : cases) {
        SCOPED_TRACE(line);
        // Building again puts a good map in place of the last case's damaged one, so the damage
        // has to be done after it.
        buildLevels({shortLevel()});
        if (file)
            content.write("content/map-0_0.map", *file);
        else
            std::remove(path.c_str());
        const std::string errors = errorsOf([&] { restartLevel(); });
        EXPECT_THAT(errors, HasSubstr(reported));
        EXPECT_THAT(errors,
                    HasSubstr("; the level is not played, and the player is offered the way back to the levels"));
        EXPECT_FALSE(ostrel::isMapScreen);
        EXPECT_FALSE(room().childByName("map")->visible());

        auto* notice = findDownwards<FaultNotice>(stage(), anyObject);
        // Stops the test here if no notice is shown, as the lines below dereference it.
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->heading(), "This level cannot be played.");
        // The player's line leaves out the path that was tried, which only stderr gives.
        EXPECT_THAT(notice->lines(), ElementsAre(HasSubstr(line)));
        click(*findDownwards(*notice, [](const DisplayObject& object) { return object.name == "backToLevels"; }));
        // Closed, the notice has gone with its last owner.
        EXPECT_FALSE(findDownwards<FaultNotice>(stage(), anyObject));
        EXPECT_THAT(heard, ElementsAre("pages:worldPages:"));
        heard.clear();
    }
}

TEST_F(LevelTest, UnitsArePooledAndBadEntriesSkipped) {
    // Three entries are bad: Tank is no known unit, x is no number and Chopper:5 lacks its second
    // coordinate. Each costs one line of errors, while the leading and the doubled space cost
    // none. The two good Hosers are placed.
    buildLevels({wideLevel(" Hoser:10:10 Tank:1:1 Hoser:x:1 Chopper:5  Hoser:40:10"), wideLevel("Hoser:300:100")});
    EXPECT_EQ(std::ranges::count(errorsOf([&] { restartLevel(); }), '\n'), 3);
    ASSERT_EQ(room().units->placed.size(), 2);
    // The reference is kept into the next level, where the checks below show that the same object
    // was used again for its only unit.
    Unit& first = node<Unit>("Hoser0");
    wait(0.6);
    // The two Hosers stand only 30 pixels apart, and their overlap areas show; alone in the next
    // level, the area must be hidden again.
    EXPECT_EQ(first.overlapArea->alpha(), 1);

    setMapScale(2);
    send("map:LOAD_MAP:0-1");
    wait(1.6);
    EXPECT_EQ(findNode("Hoser1"), nullptr);
    // The entry 300:100 is in unscaled pixels. At scale 2 the unit stands at 600, 200, but its
    // cell is still 300 / 5 = 60 and 100 / 5 = 20.
    EXPECT_EQ(first.position(), (Point{600, 200}));
    EXPECT_EQ(cell(60, 20).unitOnThisSpot, &first);
    EXPECT_EQ(first.overlapArea->alpha(), 0);
}

TEST_F(LevelTest, AnEntryOffTheMapIsLeftOutAndFieldsBeyondItsOwnAreIgnored) {
    const std::string offTheMap = "\": its position lies off the map, which is 1200 by 600 pixels";
    // The edges belong to the map, so 0:0 and 1200:600 are placed while 1200.5 and -0.1 are not.
    // Coordinates up to 3200 either way are reported as off this map, and those beyond, such as
    // -3201, as further out than any map reaches. Surplus fields are reported but do not cost the
    // unit its place.
    const struct {
        std::string entry;
        bool isPlaced;
        std::string reported;
    } cases[] = {
        {"Hoser:0:0", true, ""},
        {"Civilian:1200:600", true, ""},
        {"Hoser:-500:-500", false, "leaves out the unit \"Hoser:-500:-500" + offTheMap},
        {"Chopper:1200.5:10", false, "leaves out the unit \"Chopper:1200.5:10" + offTheMap},
        {"Helicopter:10:-0.1", false, "leaves out the unit \"Helicopter:10:-0.1" + offTheMap},
        {"Bomber:0:601:90", false, "leaves out the unit \"Bomber:0:601:90" + offTheMap},
        {"Hoser:3200:-3200", false, "leaves out the unit \"Hoser:3200:-3200" + offTheMap},
        {"Hoser:1e300:10", false,
         "leaves out the unit \"Hoser:1e300:10\": its position lies further out than any map reaches"},
        {"Civilian:10:-3201", false,
         "leaves out the unit \"Civilian:10:-3201\": its position lies further out than any map reaches"},
        {"Hoser:10:10:5", true, "places the unit \"Hoser:10:10:5\" without its fields beyond the 3 it takes"},
        {"Bomber:0:0:90", true, ""},
        {"Bomber:0:0:90:1", true, "places the unit \"Bomber:0:0:90:1\" without its fields beyond the 4 it takes"},
    };
    for (const auto& [entry, isPlaced, reported] : cases) {
        SCOPED_TRACE(entry);
        buildLevels({wideLevel(entry)});
        const std::string errors = errorsOf([&] { restartLevel(); });
        EXPECT_EQ(room().units->placed.size(), isPlaced ? 1 : 0);
        // Compares the whole output, so a second message for the same entry would fail as well.
        EXPECT_EQ(errors, reported.empty() ? "" : "content/stage.xml: the level record level0 " + reported + "\n");
    }
}

TEST_F(LevelTest, ADragMovesTheMapWithinItsEdgesAndHoldsTheGame) {
    startLevel(wideLevel());
    press({700, 400});
    move({650, 0});
    // The pointer moved by -50, -400. The map may rise only until its lower edge meets that of the
    // stage, 480 - 600 = -120.
    EXPECT_EQ(room().position(), (Point{-50, -120}));
    EXPECT_TRUE(room().isPaused());
    release({650, 0});
    EXPECT_FALSE(room().isPaused());

    resize(1300, 480);
    // The stage is now wider than the map, which is centred with (1300 - 1200) / 2 = 50 on each
    // side. The drag that follows therefore moves it down the y axis only, by 390 - 400 = -10.
    EXPECT_EQ(room().position(), (Point{50, 0}));
    press({700, 400});
    release({100, 390});
    EXPECT_EQ(room().position(), (Point{50, -10}));

    // A new start has to lift a pause that was in force before it.
    tweens().pauseAll();
    restartLevel();
    EXPECT_FALSE(room().isPaused());
}

TEST_F(LevelTest, ADragCancelsThePanToALostCivilianButNotTheEnd) {
    startLevel(wideLevel("Civilian:1100:550 Chopper:1100:550"));
    // Cell 220, 110 lies at 1100, 550, right where the civilian stands, so the fire ends the level
    // and the view begins to pan there.
    room().CatchTreeOnFire(&cell(220, 110), 1000);
    wait(0.2);
    click(Point{100, 100});
    const Point stopped = room().position();
    // Shows that the pan had begun before the click; otherwise standing still afterwards would
    // prove nothing.
    EXPECT_LT(stopped.x, 0);
    wait(0.9);
    EXPECT_EQ(room().position(), stopped);
    EXPECT_THAT(field("resultInfo").toText(), HasSubstr("civilian"));
}

TEST_F(LevelTest, TheMagnifierFollowsTheScaleAndAvoidsThePointer) {
    startLevel(wideLevel());
    setMapScale(1.2);
    restartLevel();
    room().CatchTreeOnFire(&cell(15, 10), 1000);
    const DisplayObject& minimap = *root().childByName("minimap");

    move({60, 60});
    room().openMinimap();
    EXPECT_EQ(minimap.boundsIn(nullptr), (Rect{590, 30, 180, 180}));
    // The fire's middle is at 77.5, 52.5, or 93, 63 at scale 1.2, which is 33, 3 from the pointer.
    // Half as far again makes 49.5, 4.5 from the magnifier's middle at 680, 120. The shift by 16
    // takes the red channel.
    EXPECT_GT(screenshot().pixel(680 + 49, 120 + 4) >> 16 & 0xFF, 200) << "the fire, half as far again from the middle";

    // The pointer is now inside the magnifier's bounds, 590 to 770 across and 30 to 210 down, so
    // it has to give way to the other side.
    move({700, 60});
    room().updateMinimap();
    wait(1.1);
    EXPECT_EQ(minimap.x(), 120);
    room().closeMinimap();
    EXPECT_FALSE(minimap.visible());
}

} // namespace
} // namespace kestrin
