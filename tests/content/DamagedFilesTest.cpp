/*
 * Runs the game over a copy of the shipped content with a file missing or damaged, and checks both
 * what is written to standard error and what the player can still do. A typical case damages the
 * copy, starts a fresh Driver on it, and writes the shipped bytes back so that the next case
 * begins with whole content. Scripts given to the driver do the clicking and hold the expectations
 * about the screen, while the captured error text is matched afterwards. Two tests put a loopback
 * server in front of the copy, to cover files that arrive over HTTP.
 */
#include "drive/Driver.hpp"
#include "framework/FaultNotice.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/Compression.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/media/Mixer.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/LoopbackServer.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <random>
#include <sstream>

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// The seed is fixed, so every run damages a file with the same bytes and a failure can be
// repeated.
std::string randomBytes(std::size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

/// The checksum of a PNG's first chunk, its header, lies right after its 13 bytes.
std::string withWrongChecksum(std::string png) {
    // A PNG opens with an 8-byte signature, then the chunk's 4-byte length, its 4-byte type and
    // its 13 bytes of data: 8 + 4 + 4 + 13 = 29, the first byte of the checksum. XOR with a value
    // other than zero is certain to change that byte, and the header stays as it was, so only the
    // checksum gives the damage away.
    png.at(29) ^= 0x55;
    return png;
}

/// A copy of the shipped content, in which a player's copy of the game may have lost or damaged a file.
class DamagedFilesTest : public testing::Test, public TestFolders {
protected:
    // The fixture is built anew for each test, so damage left by one test does not reach the next.
    DamagedFilesTest() { fs::copy(builtContentRoot(), content.path(), fs::copy_options::recursive); }

    // Reads the shipped content and not the copy, so it gives whole bytes even while the copy is
    // damaged. The file has to exist there, because the result is dereferenced at once.
    std::string original(const std::string& file) const { return *readFile(builtContentRoot() + "/" + file); }

    /// What went to standard error while the game started and ran the script.
    std::string errorsOf(const TextMap& launchParams, const std::string& script) {
        std::ostringstream output;
        // Capturing starts before the driver is built and ends after the inner block has destroyed
        // it, so messages from start-up and shutdown count too. GoogleTest allows one capture of
        // standard error at a time, so a caller must not have its own running.
        testing::internal::CaptureStderr();
        {
            Driver game(LaunchOptions{{content.path(), store.path()}, {800, 480}, launchParams}, output);
            Result<> outcome = game.start();
            // A failed start skips the script, and its reason is the one reported. The game is
            // expected to start and run in spite of the damage.
            if (outcome)
                outcome = game.run(script);
            EXPECT_TRUE(outcome) << outcome.reason();
        }
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DamagedFilesTest, EachIsNamedWithWhatIsDoneInstead) {
    const TextMap examples{{"configURL", "content/examples/config.json"}};
    const std::string level = "content/levels/map.xml";
    struct Case {
        std::string file;
        /// Removes the file when there is none.
        std::optional<std::string> bytes;
        TextMap launchParams;
        std::string script;
        std::string fault;
        std::string instead;
    };
    // The damage is chosen to fail at different depths. Random bytes match no known format, while
    // a JPEG cut to 3000 bytes keeps its opening bytes and is recognised before it turns out to be
    // damaged. In the level records 1e300 is a well-formed number that is merely too large, and
    // "Hoser:545:235:7" has four fields where three are taken.
    const Case cases[] = {
        {"content/shared/images/splash.jpg",
         randomBytes(200'000),
         {},
         "",
         "neither a PNG nor a JPEG",
         "the image backdrop shows nothing"},
        {"content/examples/tile.png", withWrongChecksum(original("content/examples/tile.png")), examples, "",
         "the PNG file is damaged", "the panel forest is drawn without it"},
        {"content/examples/tile.png", std::nullopt, examples, "", "No such file",
         "the panel forest is drawn without it"},
        {"content/examples/ridge.jpg", original("content/examples/ridge.jpg").substr(0, 3000), examples, "",
         "the JPEG file is damaged", "the images that preload it show nothing"},
        {"content/shared/data/styles.css",
         std::nullopt,
         {},
         "",
         "No such file",
         "the texts are drawn without its styles"},
        {"shared/fonts/Kestrin_Display.svg",
         std::nullopt,
         {},
         "",
         "No such file",
         "the texts in Kestrin_Display use a fallback font"},
        {"content/shared/sounds/music-mix.mp3",
         randomBytes(200'000),
         {},
         "",
         "not a sound file",
         "the sound MusicMix stays silent"},
        {"content/shared/sounds/music-mix.mp3",
         original("content/shared/sounds/music-mix.mp3").substr(0, 3000),
         {},
         "",
         "the sound is cut short: its header gives 157.36 seconds, and it holds 0.16 seconds",
         "the sound MusicMix stays silent"},
        {level,
         replaceAll(original(level), "_unitList=\"Hoser:545:235\"", "_unitList=\"Hoser:545:235 Civilian:1e300:100\""),
         {},
         "level 0 0",
         "the level record record-0_0 leaves out the unit \"Civilian:1e300:100\"",
         "its position lies further out than any map reaches"},
        {level,
         replaceAll(original(level), "_unitList=\"Hoser:545:235\"", "_unitList=\"Hoser:545:235:7\""),
         {},
         "level 0 0",
         "the level record record-0_0 places the unit \"Hoser:545:235:7\"",
         "without its fields beyond the 3 it takes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file + ": " + each.fault);
        const std::string path = content.pathOf(each.file);
        if (each.bytes)
            content.write(each.file, *each.bytes);
        else
            fs::remove(path);
        // The three parts are looked for independently, so they may stand anywhere in the captured
        // text. A mismatch does not end the test, and the file is still restored below.
        EXPECT_THAT(errorsOf(each.launchParams, each.script),
                    AllOf(HasSubstr(each.file + ": "), HasSubstr(each.fault), HasSubstr(each.instead)));
        // Several cases damage the same file in turn, so it has to be whole again, or back in
        // place, before the next one.
        content.write(each.file, original(each.file));
    }
}

TEST_F(DamagedFilesTest, ALevelWhoseMapCannotBeLoadedSaysSoAndLeadsBackToItsCard) {
    const std::string map = "content/map-1_3.map";
    const std::string file = original(map);
    Inflater inflater(file, std::size_t{1} << 26);
    // The inflater serves as a stream buffer, and the empty braces make the end-of-stream
    // iterator, so the string takes everything it yields.
    const std::string cbor{std::istreambuf_iterator<char>(&inflater), {}};
    // In CBOR 0x6B opens a text of 11 bytes, the length of startOnFire, and 0xF5 is true. The
    // replacement 0x63 opens a text of 3 bytes, "yes". Maps count their entries and not their
    // bytes, so the file stays well formed and only the type of this one value is wrong.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "No such file"},
        {deflateBytes(replaceAll(cbor, "\x6BstartOnFire\xF5", "\x6BstartOnFire\x63yes")),
         "has \"yes\" for startOnFire, which takes true or false"},
    };
    for (const auto& [bytes, fault] : cases) {
        SCOPED_TRACE(fault);
        if (bytes)
            content.write(map, *bytes);
        else
            fs::remove(content.pathOf(map));
        // After the way back to the card, the script opens another level, which shows that the
        // failed load does not block the next one.
        EXPECT_THAT(errorsOf({}, R"(level 1 3
                                    expect hub isMapScreen false
                                    expect faultNotice visible true
                                    click backToLevels
                                    wait 2
                                    expect pages currentID 1
                                    expect worldPages currentID 2
                                    expect menuMissions1 levelID 3
                                    level 1 2
                                    expect hub isMapScreen true)"),
                    AllOf(HasSubstr(map + ": "), HasSubstr(fault), HasSubstr("; the level is not played")));
        content.write(map, original(map));
    }
}

TEST_F(DamagedFilesTest, WithoutTheGamesLibraryThePlayerIsToldAtOnceAndPlayLeadsNowhere) {
    const std::string library = "shared/libraries/Kestrin.svg";
    // For the library cut to 5000 bytes the expected fault is just its path, so the wording of the
    // parser's complaint is left open.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "No such file"},
        {original(library).substr(0, 5000), library + ": "},
    };
    for (const auto& [bytes, fault] : cases) {
        SCOPED_TRACE(fault);
        if (bytes)
            content.write(library, *bytes);
        else
            fs::remove(content.pathOf(library));
        // Play is covered, and leads nowhere.
        EXPECT_THAT(errorsOf({}, R"(expect faultNotice visible true
                                    click startButton
                                    wait 2
                                    expect pages currentID 0
                                    expect quit visible true)"),
                    AllOf(HasSubstr(library + ": "), HasSubstr(fault),
                          HasSubstr("; the components that only it holds are made as plain ones"),
                          HasSubstr("content/stage.xml: Kestrin-game cannot be made, since no library holds Kestrin; a "
                                    "plain component stands in its place")));
        content.write(library, original(library));
    }
}

/// Without a part of the level's screen the player can only quit, and the first level, which opens with that screen,
/// neither starts nor burns nor ends under the notice, is not counted, and makes no sound, however long it stays up.
TEST_F(DamagedFilesTest, APartOfTheLevelsScreenThatCannotBeReadHoldsTheGameUntilThePlayerQuits) {
    const LoopbackServer server(content.path());
    for (const char* file :
         {"content/screens/pause.xml", "content/screens/results.xml", "content/parts/backButton.xml"}) {
        // The same loss is tried from a folder and from the server, since both ways of loading
        // must lead to the same notice.
        for (const std::string& root : {content.path(), server.url()}) {
            SCOPED_TRACE(root + " without " + file);
            fs::remove(content.pathOf(file));
            // Without the save of the previous round, the count of games read below can only come
            // from this round. Removing a file that is not there is no error.
            fs::remove(store.pathOf("Kestrin.json"));
            std::ostringstream output;
            testing::internal::CaptureStderr();
            {
                Driver game(LaunchOptions{{root, store.path()}, {800, 480}, {}}, output);
                Result<> outcome = game.start();
                // The long wait gives a level that had started under the notice ample time to
                // burn, to end and to be counted.
                if (outcome)
                    outcome = game.run(R"(click startButton
                                          until faultNotice visible true 5
                                          wait 300
                                          expect hub isMapScreen false
                                          expect quit visible true)");
                EXPECT_TRUE(outcome) << outcome.reason();
                // The buffer is filled with ones, so it passes only if the mixer really writes
                // silence into all 4096 places.
                std::vector<float> heard(4096, 1);
                Mixer::current().render(heard);
                EXPECT_EQ(std::ranges::count(heard, 0.f), std::ssize(heard));
            }
            EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file));
            // Read once the driver is gone, so that whatever it saves on its way out is included.
            EXPECT_EQ(Value::fromJson(*readFile(store.pathOf("Kestrin.json")))->get("numGamesPlayed"), Value(0));
            content.write(file, original(file));
        }
    }
}

/// A map that is on its way when the game can no longer go on arrives under the notice, and starts no level there.
TEST_F(DamagedFilesTest, AMapThatArrivesUnderTheNoticeThatTheGameCannotGoOnStartsNoLevel) {
    const std::string map = "content/map-0_0.map";
    LoopbackServer server(content.path());
    server.holdBack(map, 100);
    std::ostringstream output;
    Driver game(LaunchOptions{{server.url(), store.path()}, {800, 480}, {}}, output);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.run("click startButton"));
    // Request targets begin with a slash, which the path of the map lacks.
    const auto isRequested = [&] {
        return std::ranges::any_of(server.requests(), [&](const auto& request) { return request.target == '/' + map; });
    };
    // The notice has to come after the map was asked for and before it is delivered. Waiting for
    // the request secures the first, and releasing the server only after the notice secures the
    // second.
    ASSERT_TRUE(runBesideLoadsUntil(game, isRequested));

    FaultNotice::show("content/screens/pause.xml could not be read.");
    server.release();
    // Leaves time for the released map to arrive and, if the notice did not stop it, to start the
    // level.
    game.wait(5);
    EXPECT_FALSE(ostrel::isMapScreen);
    EXPECT_EQ(game.fieldOf("map", "numTreesOnFire"), Value(0));
    EXPECT_TRUE(game.findNode("quit"));
}

TEST_F(DamagedFilesTest, WithoutTheAnalyticsLibraryTheGameGoesOn) {
    const std::string library = "shared/libraries/ui_google.svg";
    fs::remove(content.pathOf(library));
    // The notice is looked for before and after Play is clicked, since the missing library must
    // stop neither the start nor the way on.
    EXPECT_THAT(errorsOf({}, R"(expect faultNotice visible null
                                click startButton
                                wait 2
                                expect faultNotice visible null)"),
                AllOf(HasSubstr(library + ": "), HasSubstr("cannot be made, since no library holds GOOGLE_ANALYTICS")));
    content.write(library, original(library));
}

} // namespace
} // namespace kestrin
