/*
 * Plays short films, encoded on the spot, in a player built from markup and compares what it
 * announces with what the video does. Commands go in through send(), announcements come back as
 * "log:" entries in heard, and wait() lets the film run on. The player reaches its video through a
 * loader, which may hold no video at all, so tests that expect a failed load check for that or
 * look at the player alone.
 */
#include "ui/flv/FLV_PLAYER.hpp"

#include "runtime/media/Mixer.hpp"
#include "runtime/media/Video.hpp"
#include "runtime/media/VideoLoader.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "support/runtime/TestMedia.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

class FlvPlayerTest : public LayoutTest {
protected:
    // The film has to exist before a player is built with its address, and listening starts here
    // so that buildPlayer() has only to clear what was heard.
    FlvPlayerTest() {
        writeFilm("videos/film.flv", 3);
        listen("log");
    }

    void writeFilm(const std::string& name, double seconds) {
        content.write(name, TestMedia{"flv", "libmp3lame", "flv", seconds}.encode());
    }

    // Loads are finished and heard is emptied before the player is handed out, so a test sees just
    // the announcements that its own commands cause.
    FLV_PLAYER& buildPlayer(const std::string& attributes) {
        build(R"(<NUBO-root><FLV_PLAYER-film EVENT-_playEvent="log:play" EVENT-_pauseEvent="log:pause"
            EVENT-_stopEvent="log:stop" EVENT-_seekEvent="log:seek" EVENT-_rewindEvent="log:rewind"
            EVENT-_volumeEvent="log:volume" EVENT-_videoCompleteEvent="log:end" )" +
              attributes + "/></NUBO-root>");
        finishLoads();
        heard.clear();
        return node<FLV_PLAYER>("film");
    }
};

TEST_F(FlvPlayerTest, AnswersEachActionAndAnnouncesIt) {
    const FLV_PLAYER& player = buildPlayer(R"(PARAM-_urlPath="videos/film.flv")");
    const Video& video = *player.video->video();
    struct Step {
        std::string command;
        std::vector<std::string> announced;
        double timeASecondLater;
    };
    // The steps build on each other, one second apart. REWIND goes back to 0 and plays on to 1,
    // and VOLUME lets the film run to 2. SEEK to something that is not a number is announced but
    // leaves the time at 1.5. RESTART plays from the start without an announcement. The last step
    // has only half a second of the three left, so the end falls within its wait and the time
    // stays at the film's duration.
    const Step steps[] = {
        {"LOCATE", {}, 0},
        {"PLAY", {"log:play:"}, 1},
        {"REWIND", {"log:rewind:"}, 1},
        {"VOLUME:0.5", {"log:volume:"}, 2},
        {"PAUSE", {"log:pause:"}, 2},
        {"SEEK:1.5", {"log:seek:"}, 1.5},
        {"SEEK:soon", {"log:seek:"}, 1.5},
        {"RESTART", {}, 1},
        {"STOP", {"log:stop:"}, 0},
        {"SEEK:2.5 film:PLAY", {"log:seek:", "log:play:", "log:end:"}, video.movie().duration},
    };
    for (const auto& [command, announced, timeASecondLater] : steps) {
        heard.clear();
        send("film:" + command);
        wait(1);
        EXPECT_EQ(heard, announced) << command;
        EXPECT_NEAR(video.time(), timeASecondLater, 0.04) << command;
    }
}

TEST_F(FlvPlayerTest, WithoutAnAddressTheConnectionSpeedChoosesOne) {
    writeFilm("low.flv", 1);
    writeFilm("high.flv", 2);
    // The films differ in length, so the duration tells which address was taken. Zero stands for
    // no video: med has no address here, and s_low does not count as low.
    const std::pair<const char*, int> cases[] = {{"low", 1}, {"high", 2}, {"med", 0}, {"s_low", 0}};
    for (const auto& [speed, seconds] : cases) {
        ostrel::configParams["resolution"] = speed;
        const Video* const video =
            buildPlayer(R"(PARAM-_urlPath="" PARAM-_urlPathLow="low.flv" PARAM-_urlPathHigh="high.flv")")
                .video->video();
        EXPECT_NEAR(video ? video->movie().duration : 0, seconds, 0.1) << speed;
    }
}

TEST_F(FlvPlayerTest, PausesWhenItLeavesTheStageAndFreesTheVideoWhenDisposed) {
    const auto player = share(&buildPlayer(R"(PARAM-_urlPath="videos/film.flv" PARAM-_autoPlay="true")"));
    // A weak pointer watches the loader without keeping it alive, so it can show that dispose()
    // lets go of it.
    const std::weak_ptr<VideoLoader> loader = player->video;
    EXPECT_TRUE(player->video->video()->isPlaying());

    player->removeFromParent();
    wait(0.1);
    EXPECT_FALSE(Mixer::current().isPlaying());
    EXPECT_THAT(heard, ElementsAre("log:pause:"));

    player->dispose();
    send("film:PLAY");
    EXPECT_TRUE(loader.expired());
    // The second pause comes from the disposal; PLAY, sent afterwards, adds nothing because the
    // player no longer answers.
    EXPECT_THAT(heard, ElementsAre("log:pause:", "log:pause:"));
}

TEST_F(FlvPlayerTest, ACorruptVideoLeavesItEmptyAndAnswering) {
    // The data opens with the FLV signature but holds no film. The player then measures 0 in spite
    // of the size of 99 that it was given, and still announces the commands.
    content.write("bad.flv", "FLV\1\5 and then nonsense");
    const FLV_PLAYER& player = buildPlayer(R"(PARAM-_urlPath="bad.flv" PARAM-_width="99" PARAM-_height="99")");
    send("film:SEEK:1 film:PLAY");
    wait(0.1);
    EXPECT_EQ(player.width(), 0);
    EXPECT_THAT(heard, ElementsAre("log:seek:", "log:play:"));
}

} // namespace
} // namespace kestrin
