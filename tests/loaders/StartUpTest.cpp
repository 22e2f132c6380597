/*
 * Drives the start-up of the program on a headless host, from the configuration file to the root
 * layout, and checks what the player, the error stream and the shared state in ostrel show
 * afterwards. The fixture writes a small content folder, launch() starts the program on it and
 * finishes the loads, and the tests vary files, configuration keys or launch parameters around
 * that call. Because ostrel keeps its state outside the fixture, it is shut down before a new
 * start and again when the fixture goes. Where a fade or a hold is part of the behaviour, the test
 * moves time on with wait() after launch().
 */
#include "framework/UiClasses.hpp"
#include "framework/shell.hpp"
#include "loaders/LoaderCSS.hpp"
#include "loaders/LoaderOstrel.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/render/ImageCodec.hpp"
#include "runtime/text/FontRegistry.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/PreloadStuff.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartUpTest : public HeadlessTest {
protected:
    // Relative to the content root. The expected messages are built from it too, since the program
    // names the file by this same path.
    static constexpr const char* configPath = "content/shared/data/config.json";

    // The default initializer of config runs before this body, so the file already holds the good
    // configuration. A test that changes config later must write it out again before launch().
    StartUpTest() { writeContent(""); }
    ~StartUpTest() override { ostrel::shutDown(); }

    // The folder is put in front of each name as it stands, so it must be empty or end in a slash.
    // The style sheets, the fonts folder and the library called "missing" are deliberately not
    // written: a plain launch() therefore already passes through those failures.
    void writeContent(const std::string& folder) {
        content.write(folder + configPath, config.toJson());
        // The library comes from the built content and the result is dereferenced unchecked, so
        // that content must have been built before these tests run.
        content.write(folder + "core.svg", *readFile(builtContentRoot() + "/shared/libraries/ui_core.svg"));
        content.write(folder + "stage.xml", "<NUBO-stage/>");
        content.write(folder + "shared/images/speed_test.jpg", encodeJpeg(Bitmap(8, 8), 50));
    }

    /// Starts afresh, and lets everything load that can without a frame.
    void launch(TextMap launchParams = {}, const std::string& contentRoot = {}) {
        // Without this a root left by an earlier launch() would still be seen by isUp(), and a
        // case that expects a failed start after a good one could not tell them apart.
        ostrel::shutDown();
        restart(options(contentRoot));
        registerUiClasses();
        const auto clip = std::make_shared<Clip>();
        // The child spans frames 1 to 100, which gives the preloader clip the hundred frames that
        // it moves through. Its last frame stands for a full load.
        clip->addChildToFrames(std::make_shared<Clip>(), 1, 100);
        stage().addNew<shell>(clip, std::move(launchParams));
        finishLoads();
    }

    // A root object alone does not count as started; its first slot must be filled as well.
    static bool isUp() { return ostrel::rootNubo && ostrel::rootNubo->slot(0); }

    // The type is a text so that a test can pass one that is no number. Neither argument is
    // escaped, so an apostrophe would end the attribute early.
    static std::string image(const std::string& address, const std::string& type) {
        return "<IMAGE-i PARAM-_urlPath='" + address + "' PARAM-_preloadType='" + type + "'/>";
    }

    // The double space between the style sheets and the missing library before the real one are
    // part of the test data: names must be split on runs of spaces, and one library that fails
    // must not stop the next.
    Value config = *Value::fromJson(R"({
        "lang": "EN", "lang_array": ["EN", "FR"], "relative_path": "", "debug_level": "", "maxConnections": 3,
        "css_filename": "a.css  b.css", "fonts_foldername": "fonts/", "assets_filename": "missing core.svg",
        "init_filename": "stage.xml", "sounds": []})");
};

// The value "TRUE" leaves debug mode off, because it is not the exact text "true". No wait()
// follows launch(), so isUp() holds here only if an empty queue skips the fade.
TEST_F(StartUpTest, MissingStylesAndLibrariesDoNotStopItAndAnEmptyQueueDoesNotWaitForTheFade) {
    launch({{"isDebugMode", "TRUE"}});
    EXPECT_TRUE(isUp());
    EXPECT_FALSE(ostrel::isDebugMode);
    EXPECT_FALSE(ostrel::editor);
    EXPECT_EQ(ostrel::server_address, "Orvandi/1.4.5/");
    EXPECT_THAT(ostrel::langArray, ElementsAre("EN", "FR"));
    EXPECT_EQ(ostrel::configParams.get("resolution"), "high");
}

// ElementsAre checks the exact order and allows no further child, so the editor must be the last
// of three and is drawn above the others.
TEST_F(StartUpTest, InDebugModeTheEditorStaysAboveTheTree) {
    launch({{"isDebugMode", "true"}});
    ASSERT_TRUE(isUp());
    EXPECT_THAT(ostrel::rootNubo->parent()->children(),
                ElementsAre(ostrel::preloader, ostrel::rootNubo, ostrel::editor));
}

// Each case spoils one thing in a configuration that otherwise works. The missing keys are tried
// in debug mode, which must not rescue the start.
TEST_F(StartUpTest, ABadConfigurationEndsTheProgramAndTellsThePlayerWhy) {
    const TextMap debug{{"isDebugMode", "true"}};
    const std::string named = std::string(configPath) + ": the key ";
    // One key to change or remove, and a part of the message that must then be shown.
    struct Case {
        std::string key;
        /// Removes the key when empty.
        std::string json;
        TextMap launchParams;
        std::string reason;
    };
    // The messages print the value in compact form, not as it was written: {"name": "A"} goes in
    // and {"name":"A"} is reported.
    const Case cases[] = {
        {"css_filename", "", debug, "lacks the key \"css_filename\""},
        {"assets_filename", "", debug, "lacks the key \"assets_filename\""},
        {"init_filename", "", debug, "lacks the key \"init_filename\""},
        {"sounds", "", debug, "lacks the key \"sounds\""},
        {"relative_path", "", debug, "lacks the key \"relative_path\""},
        {"debug_level", "", debug, "lacks the key \"debug_level\""},
        {"init_filename", "5", {}, named + "\"init_filename\" holds 5, but must hold a text"},
        {"css_filename", R"(["a.css"])", {}, named + "\"css_filename\" holds [\"a.css\"], but must hold a text"},
        {"assets_filename", "null", {}, named + "\"assets_filename\" holds null, but must hold a text"},
        {"relative_path", "false", {}, named + "\"relative_path\" holds false, but must hold a text"},
        {"debug_level", "7", debug, named + "\"debug_level\" holds 7, but must hold a text"},
        {"sounds", R"({"name": "A"})", {}, named + "\"sounds\" holds {\"name\":\"A\"}, but must hold a list of sounds"},
        {"init_filename", R"("")", {}, named + "\"init_filename\" holds \"\", but must name the root layout"},
        {"css_filename", R"("  ")", {}, named + "\"css_filename\" holds \"  \", but must name the style sheets"},
        {"assets_filename", R"("")", debug,
         named + "\"assets_filename\" holds \"\", but must name the asset libraries"},
    };
    // Launches with the given text as the configuration file and expects exit code 1 and exactly
    // one message to the player. The exchange empties the host's list, so that the next call again
    // finds just its own message.
    const auto expectStop = [&](const std::string& text, TextMap launchParams, const std::string& reason,
                                const std::string& traceLine = "") {
        content.write(configPath, text);
        testing::internal::CaptureStderr();
        launch(std::move(launchParams));
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(runtime().exitCode(), 1) << reason;
        EXPECT_THAT(std::exchange(host().shownErrors, {}), ElementsAre(HasSubstr(reason)));
        // Only a file that could not be had leaves the trace line, and then before the reason.
        if (traceLine.empty())
            EXPECT_THAT(reported, Not(HasSubstr("onXMLError"))) << reason;
        else
            EXPECT_THAT(reported, HasSubstr(traceLine + "\n" + reason));
    };

    // The good configuration is at its usual place, but configURL points elsewhere, so the start
    // must fail on the named file and not fall back.
    expectStop(config.toJson(), {{"configURL", "nowhere.json"}}, "nowhere.json: ", "onXMLError: nowhere.json");
    expectStop("{\"lang\":", {}, std::string(configPath) + " is not JSON: ");
    // This text and the next are valid JSON, so they pass the parser and must be turned down for
    // not being an object.
    expectStop("[1, 2]", {}, std::string(configPath) + " holds [1,2], but must hold an object of keys");
    expectStop("\"css_filename\"", {}, " holds \"css_filename\", but must hold an object of keys");
    for (const Case& each : cases) {
        // A copy, so that config stays good and the next case differs from it in one key alone.
        Value changed = config;
        if (each.json.empty())
            changed.erase(each.key);
        else
            changed[each.key] = *Value::fromJson(each.json);
        expectStop(changed.toJson(), each.launchParams, each.reason);
    }
    // Here the configuration is in order but its single library cannot be loaded. With "missing
    // core.svg" the program starts, so one library that loads is enough.
    config["assets_filename"] = "missing";
    expectStop(config.toJson(), {}, "NUBO_LOADER");
}

// Unlike the required keys, these must not stop the program: it reports the bad value, takes the
// one from the shipped configuration, and drops the key if that has none.
TEST_F(StartUpTest, AnOptionalKeyOfTheWrongKindIsNamedAndTakesTheShippedValue) {
    // The expectations are read from the shipped file, so a changed default there needs no change
    // here.
    const Value shipped = *Value::fromJson(*readFile(builtContentRoot() + "/content/shared/data/config.json"));
    // The list key appears twice, once as no list and once as a list with a wrong entry. The
    // number key is tried as a text, below its range and as a fraction.
    const struct {
        const char* key;
        const char* json;
        const char* kind;
    } cases[] = {
        {"fonts_foldername", R"(["x"])", "a text"},
        {"content_folder", "7", "a text"},
        {"lang", R"({"code": "FR"})", "a text"},
        {"project_id", "null", "a text"},
        {"lang_array", R"("EN FR")", "a list of texts"},
        {"lang_array", R"(["EN", 5])", "a list of texts"},
        {"maxConnections", R"("many")", "a whole number from 1 up"},
        {"maxConnections", "0", "a whole number from 1 up"},
        {"maxConnections", "2.5", "a whole number from 1 up"},
        {"auditSize", R"("false")", "true or false"},
        {"google_analytics_acount", "12", "a text"},
        {"google_analytics_debug_mode", "true", "a text"},
        {"analytics_endpoint", R"(["http://127.0.0.1:9/"])", "a text"},
        {"share_endpoint", "{}", "a text"},
        {"share_app_id", "1", "a text"},
        {"share_link", "false", "a text"},
        {"share_picture", "[]", "a text"},
        {"share_redirect_uri", "0", "a text"},
    };
    for (const auto& [key, json, kind] : cases) {
        SCOPED_TRACE(std::string(key) + " = " + json);
        Value changed = config;
        changed[key] = *Value::fromJson(json);
        content.write(configPath, changed.toJson());
        testing::internal::CaptureStderr();
        launch();
        const std::string reported = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(isUp());
        const Value* expected = shipped.find(key);
        const std::string instead =
            expected ? "; the shipped value " + expected->toJson() + " is used instead" : "; it is left out";
        // For a maxConnections of 0 the line reads: the key "maxConnections" holds 0, but must
        // hold a whole number from 1 up; then comes what is used instead.
        EXPECT_THAT(reported, HasSubstr(std::string(configPath) + ": the key \"" + key + "\" holds " +
                                        Value::fromJson(json)->toJson() + ", but must hold " + kind + instead + "\n"));
        // find() is used for the second branch because the key must be absent, not merely empty.
        if (expected)
            EXPECT_EQ(ostrel::configParams.get(key).toJson(), expected->toJson());
        else
            EXPECT_FALSE(ostrel::configParams.find(key));
    }
}

// Entries are counted from 1 in the messages, so the number 7 is entry 1. Three bad entries give
// three lines, and the fourth alone reaches both the parameters and the queue.
TEST_F(StartUpTest, ASoundEntryWithoutANameAndAnAddressIsNamedAndLeftOut) {
    config["sounds"] =
        *Value::fromJson(R"([7, {"name": "B"}, {"name": "C", "url": 5}, {"name": "D", "url": "d.mp3"}])");
    // The constructor has already written the file with an empty sound list, so the change must be
    // written out again.
    writeContent("");
    testing::internal::CaptureStderr();
    launch();
    const std::string reported = testing::internal::GetCapturedStderr();

    const std::string entry = std::string(configPath) + ": entry ";
    const std::string instead = ", but must hold an object with the texts \"name\" and \"url\"; it is left out\n";
    EXPECT_THAT(reported, HasSubstr(entry + "1 of the key \"sounds\" holds 7" + instead));
    EXPECT_THAT(reported, HasSubstr(entry + "2 of the key \"sounds\" holds {\"name\":\"B\"}" + instead));
    EXPECT_THAT(reported, HasSubstr(entry + "3 of the key \"sounds\" holds {\"name\":\"C\",\"url\":5}" + instead));
    EXPECT_EQ(ostrel::configParams.get("sounds").toJson(), R"([{"name":"D","url":"d.mp3"}])");
    // An ASSERT, because the next line reads the first item and must not run on an empty queue.
    ASSERT_EQ(ostrel::queueLoader->items().size(), 1U);
    EXPECT_EQ(ostrel::queueLoader->items()[0].name, "D");
}

// An empty layout means that the file is removed, and an empty message means that the program must
// start. Outside debug mode each failure has its own text; in debug mode a missing or debug-only
// layout still leads to a running program. In the second case the third line is nine characters
// long, so column 9 lies at the end of the closing tag that matches nothing.
TEST_F(StartUpTest, WithoutARootLayoutTheProgramEndsUnlessTheEditorCanMakeIt) {
    const std::tuple<std::string, TextMap, std::string> cases[] = {
        {"<NUBO-stage>\n  <NUBO-a PARAM-x='1", {}, "stage.xml ends early."},
        {"<NUBO-stage>\n  <NUBO-a/>\n</NUBO-a>", {}, "stage.xml is damaged at line 3, column 9."},
        {"", {}, "stage.xml could not be read."},
        {"", {{"isDebugMode", "true"}}, ""},
        {"<NUBO-stage PROPERTY-_debugOnly='true'/>", {}, "stage.xml builds nothing outside debug mode."},
        {"<NUBO-stage PROPERTY-_debugOnly='true'/>", {{"isDebugMode", "true"}}, ""},
    };
    for (const auto& [layout, launchParams, shown] : cases) {
        // Removing a file that is already gone is no error here, so two cases in a row may ask for
        // it.
        if (layout.empty())
            std::filesystem::remove(content.pathOf("stage.xml"));
        else
            content.write("stage.xml", layout);
        launch(launchParams);
        // Taken before the branch, so that no message is carried into the next case.
        const auto errors = std::exchange(host().shownErrors, {});
        if (shown.empty()) {
            EXPECT_TRUE(isUp()) << "in debug mode: " << layout;
            EXPECT_FALSE(runtime().exitCode());
            continue;
        }
        EXPECT_FALSE(isUp()) << shown;
        EXPECT_EQ(runtime().exitCode(), 1) << shown;
        EXPECT_THAT(errors, ElementsAre("The game cannot start.\n\n" + shown));
    }
}

// The message must give both the relative path and the full place that was tried, in the same form
// for a folder and for a web address. The second root relies on nothing listening on port 1 of
// this machine.
TEST_F(StartUpTest, AConfigurationThatCannotBeReadNamesWhereItWasLookedFor) {
    const std::string missingFolder = content.pathOf("missing");
    for (const std::string& root : {missingFolder, std::string("http://127.0.0.1:1/game")}) {
        launch({}, root);
        EXPECT_THAT(std::exchange(host().shownErrors, {}),
                    ElementsAre(testing::AllOf(HasSubstr("content/shared/data/config.json: "),
                                               HasSubstr("(tried " + root + "/content/shared/data/config.json)"))));
    }
}

// "fr" gives no report although the list holds "FR", so case does not matter. The missing sheets
// may write lines of their own, which is why the quiet cases look for the word "language" and not
// for an empty output.
TEST_F(StartUpTest, AnUnknownLanguageIsReportedWithThoseOnOffer) {
    const std::pair<std::string, std::string> cases[] = {
        {"XX", "The language \"XX\" is unknown, so the texts are in English. The languages are EN, FR.\n"},
        {"fr", ""},
        {"EN", ""},
    };
    for (const auto& [lang, line] : cases) {
        testing::internal::CaptureStderr();
        launch({{"lang", lang}});
        const std::string reported = testing::internal::GetCapturedStderr();
        if (line.empty())
            EXPECT_THAT(reported, Not(HasSubstr("language"))) << lang;
        else
            EXPECT_THAT(reported, HasSubstr(line));
    }
}

TEST_F(StartUpTest, ThePageBeatsTheLaunchParameterWhichBeatsTheConfiguration) {
    launch();
    EXPECT_EQ(ostrel::lang, "EN");
    // The configuration offers EN and FR, yet lang keeps DE: the launch parameter is not checked
    // against the list before it is stored.
    launch({{"lang", "DE"}});
    EXPECT_EQ(ostrel::lang, "DE");

    // The query is cut at each "&". "=x" has no name and "flag" has no "=", so both are dropped;
    // "a=b=%20" is split at its first "=" and stays undecoded; the later lang replaces RU with FR.
    host().page = [](const HeadlessHost::PageCall&) { return Value("lang=RU&=x&flag&a=b=%20&lang=FR"); };
    launch({{"lang", "DE"}});
    EXPECT_EQ(ostrel::urlParams, (TextMap{{"a", "b=%20"}, {"lang", "FR"}}));
    EXPECT_EQ(ostrel::lang, "FR");
}

// The server hands out the content folder, so the address game/ and the launch parameter web/ must
// join to the folder written here. The query gives the language and must not end up in
// server_address.
TEST_F(StartUpTest, FromAWebAddressItsFolderIsTheServerAndItsQueryThePageQuery) {
    config["relative_path"] = "ignored/";
    writeContent("game/web/");
    const LoopbackServer server(content.path());
    launch({{"relative_path", "web/"}}, server.url("game/?lang=JP"));

    EXPECT_TRUE(isUp());
    EXPECT_EQ(ostrel::server_address, server.url("game/"));
    EXPECT_EQ(ostrel::lang, "JP");
    // A request that used the "ignored/" of the configuration, or left out the relative path,
    // would not begin this way.
    for (const auto& request : server.requests())
        EXPECT_THAT(request.target, testing::StartsWith("/game/web/"));
}

TEST_F(StartUpTest, AServerIsAskedForTheRootLayoutOnceWhetherItComesOrNot) {
    LoopbackServer server(content.path());
    for (const bool isMissing : {false, true}) {
        if (isMissing)
            server.fail("stage.xml", 404);
        // The server's record runs on over both launches, so the count for this one starts here.
        const std::size_t before = server.requests().size();
        testing::internal::CaptureStderr();
        launch({}, server.url());
        const std::string reported = testing::internal::GetCapturedStderr();

        // Kept in a variable so that the two iterators below belong to the same list.
        const auto requests = server.requests();
        EXPECT_EQ(std::count_if(requests.begin() + before, requests.end(),
                                [](const auto& request) { return request.target == "/stage.xml"; }),
                  1);
        EXPECT_EQ(isUp(), !isMissing);
        if (!isMissing)
            continue;
        EXPECT_THAT(reported, HasSubstr("stage.xml: HTTP status 404 (tried " + server.url("stage.xml") + ")\n"));
        EXPECT_THAT(host().shownErrors, ElementsAre("The game cannot start.\n\nstage.xml could not be read."));
    }
}

// 149 and 150 lie on the two sides of one limit and 699 and 700 of another, so a limit belongs to
// the faster class.
TEST_F(StartUpTest, SpeedsFallIntoClassesAndAFailedTestGivesNone) {
    for (const auto& [kbps, name] : {std::pair{149, "s_low"}, {150, "low"}, {400, "med"}, {699, "med"}, {700, "high"}})
        EXPECT_EQ(LoaderOstrel::resolutionFor(kbps), name);

    LoopbackServer server(content.path());
    // A failed test must not stop the start: kbps becomes -1 and the resolution key stays unset
    // instead of naming a class.
    server.fail("shared/images/speed_test.jpg");
    launch({}, server.url());
    EXPECT_TRUE(isUp());
    EXPECT_EQ(ostrel::kbps, -1);
    EXPECT_FALSE(ostrel::configParams.find("resolution"));
}

TEST_F(StartUpTest, TheScaleFactorsFollowTheStage) {
    launch();
    // The expected numbers fit these rules: main is the height / 480, dpi the width / 800 and
    // landscape the shorter side / 480, so 1280 by 800 gives 1.6667, 1.6 and 1.6667. On that wide
    // stage ratio equals dpi; on the upright and the square one it is 1.3 times dpi, as in 0.6 *
    // 1.3 = 0.78.
    const struct {
        int width, height;
        double main, dpi, ratio, landscape;
    } cases[] = {
        {1280, 800, 1.6667, 1.6, 1.6, 1.6667}, {480, 800, 1.6667, 0.6, 0.78, 1}, {600, 600, 1.25, 0.75, 0.975, 1.25}};
    for (const auto& expected : cases) {
        resize(expected.width, expected.height);
        EXPECT_NEAR(ostrel::mainScale, expected.main, 1e-4);
        EXPECT_NEAR(ostrel::dpiScale, expected.dpi, 1e-4);
        EXPECT_NEAR(ostrel::ratioScale, expected.ratio, 1e-4);
        EXPECT_NEAR(ostrel::landscapeScale, expected.landscape, 1e-4);
        EXPECT_EQ(ostrel::preloader->x(), expected.width / 2.0);
    }
}

// Type 1 goes to the first list and type 2 to the polite one; "3" and "x" go to neither, nor do an
// empty address and "?key". The scan follows more.xml, which leads back to stage.xml, so it must
// remember the files it has visited or it would never end.
TEST_F(StartUpTest, TheScanFindsEachMarkedPictureOnceEvenInACircleOfFiles) {
    content.write("stage.xml", "<NUBO-stage>" + image("a.png", "1") + image("a.png", "1") + image("?key", "1") +
                                   image("", "1") + image("three.png", "3") + image("word.png", "x") +
                                   "<IMAGE PARAM-_urlPath='x' PARAM+FR-_urlPath='fr.png' PROPERTY-_preloadType='2'>" +
                                   image("inner.png", "2") + "</IMAGE><BASIC_nubo-b PARAM-_urlPath='more.xml'/>" +
                                   "<BASIC_nubo-c PARAM-_urlPath='missing.xml'/></NUBO-stage>");
    content.write("more.xml", "<NUBO>" + image("b.png", "1") + "<BASIC_nubo PARAM-_urlPath='stage.xml'/></NUBO>");
    // fr.png is left unwritten, so the start must also get over a listed picture that fails.
    for (const char* name : {"a.png", "b.png", "inner.png"})
        content.write(name, encodePng(Bitmap(2, 2)));
    launch();

    // a.png stands twice in the layout but once here. In the polite list fr.png, from the
    // attribute for FR, has taken the place of "x".
    EXPECT_THAT(PreloadStuff::preloadList, ElementsAre("a.png", "b.png"));
    EXPECT_THAT(PreloadStuff::preloadListPolite, ElementsAre("fr.png", "inner.png"));
    EXPECT_TRUE(ostrel::queueLoader->picture("b.png"));
    EXPECT_TRUE(ostrel::queueLoaderPolite->picture("inner.png"));
    EXPECT_EQ(ostrel::preloader->currentFrame(), 100);
    // With pictures in the queue the clip is full but still has to fade, so the tree comes up only
    // after the wait.
    EXPECT_FALSE(isUp());
    wait(0.4);
    EXPECT_TRUE(isUp());
    EXPECT_EQ(ostrel::preloader->alpha(), 0);
}

// The one usable sound has no file behind it and a negative size, and the other entries are left
// out.
TEST_F(StartUpTest, FailedSoundsStillEndStartUpExactlyOnce) {
    config["sounds"] = *Value::fromJson(R"([{"name": "A", "url": "a.mp3", "bytes": -5}, {"name": "B"}, 7])");
    writeContent("");
    launch();
    // The first failure holds the full clip for half a second before it fades, and the completion that follows does
    // not cut the hold short.
    wait(0.7);
    // Half a second of hold plus the fade is not over at 0.7 seconds, but must be by 1.0.
    EXPECT_FALSE(isUp());
    ASSERT_TRUE(waitUntil(isUp, 0.3));
    // Kept for comparison, since a second start would put another root in its place during the two
    // seconds that follow.
    const auto root = ostrel::rootNubo;
    wait(2);
    EXPECT_EQ(ostrel::rootNubo, root);
    EXPECT_EQ(ostrel::queueLoaderPolite->status(), LoadStatus::Completed);
}

TEST_F(StartUpTest, LaterSheetsWinAndEachFamilyLoadsOnceWithTheFacesThatItHas) {
    // "Two Words" appears quoted and unquoted and in both sheets, yet counts as one family. Its
    // space becomes an underscore in the list and in the file name.
    content.write("a.css", "h1 { font-family: Gone; color: #111111 } p { font-family: 'Two Words'; color: #222222 }");
    content.write("b.css", "p { color: #333333 } q { font-family: Two Words }");
    content.write("fonts/Two_Words.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <g id="Two_Words_normal_normal" data-font="Noto Sans"/>
        <g id="Two_Words_normal_bold" data-font="Noto Serif" data-weight="700"/></svg>)");
    launch();

    EXPECT_TRUE(isUp());
    EXPECT_EQ(ostrel::css->style("p")->get("color"), "#333333");
    // "Gone" has no font file and is listed all the same, and its failure does not hold up the
    // start.
    EXPECT_THAT(static_cast<LoaderCSS&>(*ostrel::css).fontList, ElementsAre("Gone", "Two_Words"));
    // The face asked for is the one marked bold, so its own family and weight must come back and
    // not those of the normal face.
    EXPECT_EQ(FontRegistry::shared().resolve("Two Words", true, false), (FontFace{"Noto Serif", 700}));
}

} // namespace
} // namespace kestrin
