/*
 * Drives the one shared sound manager with generated media and checks the events it raises,
 * written down as type and sound name, the positions and volumes it reports, and whether the mixer
 * still plays. The first fixture starts with three ready sounds of four seconds. The second loads
 * from a local web server that can hold a file back part of the way, so that playing, waiting and
 * failing can be watched while a load is open. The manager outlives a test, so the fixtures clear
 * up after themselves in their destructors.
 */
#include "sound/SoundManager.hpp"

#include "framework/ostrel.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundItem.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "support/runtime/TestMedia.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// In milliseconds: two frames at 60 a second are 33.3, rounded up.
constexpr double twoFrames = 35;

class SoundManagerTest : public HeadlessTest, public Trackable {
protected:
    SoundManagerTest() {
        // Added before the handler is connected, so that `heard` starts empty.
        for (const char* name : {"a", "b", "c"})
            manager.addPreloadedSound(fourSeconds, name);
        manager.events.connect(this, [this](const SoundManagerEvent& event) {
            heard.push_back(std::string(event.type) + (event.soundItem ? " " + event.soundItem->name() : ""));
            lastEvent = event;
        });
    }

    ~SoundManagerTest() override {
        // The manager and the global volume are shared with later tests, so mute, sounds and
        // volume all have to go back.
        manager.unmuteAllSounds();
        manager.removeAllSounds();
        ostrel::globalVolume = 1;
    }

    std::string playing() const {
        std::string names;
        // The names are joined in the manager's order without a separator, which reads well only
        // because they are single letters.
        for (const auto& item : manager.sounds())
            names += item->paused() ? "" : item->name();
        return names;
    }

    SoundManager& manager = SoundManager::getInstance();
    std::shared_ptr<const Sound> fourSeconds = *Sound::decode(TestMedia{.seconds = 4}.encode());
    std::vector<std::string> heard;
    SoundManagerEvent lastEvent;
};

TEST_F(SoundManagerTest, ANameIsTakenUntilItsSoundIsRemoved) {
    const auto oneSecond = [] { return *Sound::decode(TestMedia{}.encode()); };
    EXPECT_FALSE(manager.addLibrarySound(oneSecond, "a"));
    EXPECT_FALSE(manager.addExternalSound("a.mp3", "a"));
    EXPECT_EQ(manager.getSoundDuration("a"), 4000);

    manager.removeSound("a");
    // Playing or fading a name that is gone raises no event, as the list below shows.
    manager.playSound("a");
    manager.fadeSound("a");
    EXPECT_TRUE(manager.addLibrarySound(oneSecond, "a"));
    EXPECT_EQ(manager.getSoundDuration("a"), 1000);
    EXPECT_THAT(heard, ElementsAre("sound.item.removed a", "sound.item.added a"));
}

TEST_F(SoundManagerTest, PausingKeepsThePlaceAndStoppingOrEndingLosesIt) {
    // With a start time of 0 a paused sound goes on from its place; another start time moves it
    // there first. A sound that is already playing ignores the start time, so 300 changes nothing
    // below.
    const auto expectAfterASecondOfPlay = [&](double position, double startTime = 0) {
        manager.playSound("a", 1, startTime);
        wait(1);
        EXPECT_NEAR(manager.getSoundPosition("a"), position, twoFrames);
    };
    expectAfterASecondOfPlay(1000);
    expectAfterASecondOfPlay(2000, 300);
    manager.stopSound("a");
    manager.pauseSound("a");
    expectAfterASecondOfPlay(1000);
    manager.pauseSound("a");
    wait(1);
    expectAfterASecondOfPlay(2000);
    manager.pauseSound("a");
    // Paused at 2000, the sound moves to 2500 and plays one second on.
    expectAfterASecondOfPlay(3500, 2500);

    heard.clear();
    wait(1);
    EXPECT_THAT(heard, ElementsAre("sound.item.play.complete a"));
    expectAfterASecondOfPlay(1000);
}

TEST_F(SoundManagerTest, PlaysAtTheGlobalVolumeAndMutesWithoutLosingIt) {
    ostrel::globalVolume = 0.4;
    manager.playSound("a", 1);
    manager.muteAllSounds();
    // Muting again must not take the 0 for the volume to restore.
    manager.muteAllSounds();
    manager.addPreloadedSound(fourSeconds, "late");
    EXPECT_EQ(manager.getSoundVolume("a"), 0);
    EXPECT_EQ(manager.getSoundVolume("late"), 0);

    manager.playSound("late");
    // A sound played by name is heard although the mute is still on: 1 * 0.4.
    EXPECT_EQ(manager.getSoundVolume("late"), 0.4);
    manager.unmuteAllSounds();
    EXPECT_EQ(manager.getSoundVolume("a"), 0.4);
}

TEST_F(SoundManagerTest, ResumingAllPlaysOnlyWhatPausingAllPaused) {
    manager.playSound("a");
    manager.playSound("b");
    manager.pauseSound("b");
    heard.clear();

    manager.pauseAllSounds();
    // The second call finds nothing playing and still has to remember that the first one paused
    // "a".
    manager.pauseAllSounds();
    manager.playAllSounds(true, true);
    EXPECT_EQ(playing(), "a");
    EXPECT_THAT(heard,
                ElementsAre("sound.item.pause a", "pause.all", "pause.all", "sound.item.play.start a", "play.all"));

    // With false the stop leaves nothing behind for a resume; the plain call further down marks
    // what it stopped, "c" included.
    manager.stopAllSounds(false);
    manager.playAllSounds(true, true);
    EXPECT_EQ(playing(), "");

    manager.playAllSounds();
    manager.stopAllSounds();
    EXPECT_TRUE(manager.isSoundPausedByAll("c"));
}

TEST_F(SoundManagerTest, AFadeFollowsTheGameClockAndOutlastsAPause) {
    tweens().setTimeScale(2);
    manager.playSound("a");
    manager.fadeSound("a", 0, 2, true);
    wait(0.5);
    // The fade runs at double speed, so 0.5 is half of its 2 seconds, and easing out has covered
    // three quarters: 1 - 0.75 = 0.25.
    EXPECT_NEAR(manager.getSoundVolume("a"), 0.25, 0.03);

    manager.pauseSound("a");
    wait(2);
    manager.playSound("a");
    heard.clear();
    wait(0.25);
    // At 1.5 of 2 seconds 0.25 squared is left, 0.0625. The time spent paused did not count, and
    // playing again did not reset the volume.
    EXPECT_NEAR(manager.getSoundVolume("a"), 0.06, 0.03);
    wait(0.3);
    EXPECT_EQ(playing(), "");
    EXPECT_THAT(heard, ElementsAre("sound.item.fade.complete a"));
}

TEST_F(SoundManagerTest, AFadeEndsWithAStopOrAnotherFade) {
    manager.playAllSounds();
    manager.fadeSound("a", 0, 1, true);
    manager.fadeSound("b", 0, 1, true);
    manager.stopSound("a");
    // The stop ended the fade, so the sound comes back at full volume and is not silenced after
    // one second.
    manager.playSound("a");
    // Replaces the first fade together with its order to stop the sound at the end.
    manager.fadeSound("b", 0.5, 1.5);
    wait(2);
    EXPECT_EQ(playing(), "abc");
    EXPECT_EQ(manager.getSoundVolume("a"), 1);
    EXPECT_EQ(manager.getSoundVolume("b"), 0.5);
}

TEST_F(SoundManagerTest, LoadEventsCarryTheLatestAddressSoundUntilALoadEndsAndAnEarlyPlayWaits) {
    content.write("good.wav", TestMedia{.seconds = 2}.encode());
    manager.addExternalSound("missing.mp3", "x");
    manager.addExternalSound("good.wav", "y");
    EXPECT_EQ(manager.tempExternalSoundItem(), manager.getSoundItem("y"));
    manager.playSound("x");
    manager.playSound("y");
    heard.clear();

    wait(1);
    // The error ends a load first, and so the other is announced without a sound.
    EXPECT_THAT(heard, ElementsAre("sound.item.load.error", "sound.item.load.progress", "sound.item.load.complete"));
    // Events give the duration in seconds, while getSoundDuration() gives milliseconds.
    EXPECT_EQ(lastEvent.duration, 2);
    EXPECT_EQ(playing(), "y");
    EXPECT_NEAR(manager.getSoundPosition("y"), 1000, twoFrames);

    manager.addExternalSound("good.wav", "z");
    heard.clear();
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre("sound.item.load.progress z", "sound.item.load.complete z"));
    EXPECT_EQ(lastEvent.percent, 0);
    EXPECT_EQ(manager.tempExternalSoundItem(), nullptr);
}

TEST_F(SoundManagerTest, RemovingAllLetsSoundsPlayOutAndForgetsLoads) {
    manager.addExternalSound("missing.mp3", "x");
    manager.playSound("a");
    heard.clear();
    manager.removeAllSounds();
    // Three of the four seconds: the manager no longer knows the sound, but it plays on. Neither
    // its end nor the missing file raises an event afterwards.
    wait(3);
    EXPECT_TRUE(Mixer::current().isPlaying());
    wait(2);
    EXPECT_THAT(heard, ElementsAre("removed.all"));
}

// A base of its own, named before HeadlessTest, because bases are built in that order and
// HeadlessTest needs the server's address. The folder comes before the server for the same reason.
struct ServedContent {
    TempDir folder;
    LoopbackServer server{folder.path()};
};

/// Content from a web server, which sends it as slowly as the test likes.
class AddressSoundTest : public ServedContent, public HeadlessTest, public Trackable {
protected:
    AddressSoundTest() : HeadlessTest(server.url()) {
        manager.events.connect(this, [this](const SoundManagerEvent& event) {
            heard.push_back(std::string(event.type) + (event.soundItem ? " " + event.soundItem->name() : ""));
            events.push_back(event);
        });
    }

    ~AddressSoundTest() override {
        // Replies held back are let go before the sounds are removed. The queue is global and
        // would otherwise reach the next test.
        server.release(true);
        manager.removeAllSounds();
        ostrel::queueLoader = nullptr;
    }

    bool playUntil(const std::function<bool()>& condition) { return runBesideLoadsUntil(*this, condition); }

    std::size_t requestsFor(const std::string& target) const {
        return std::ranges::count(server.requests(), target, &LoopbackServer::Request::target);
    }

    SoundManager& manager = SoundManager::getInstance();
    const std::string fourSeconds = TestMedia{.format = "mp3", .soundCodec = "libmp3lame", .seconds = 4}.encode();
    std::vector<std::string> heard;
    std::vector<SoundManagerEvent> events;
};

TEST_F(AddressSoundTest, ASoundPlaysWhileItArrivesAndWaitsWhenItCatchesUp) {
    folder.write("slow.mp3", fourSeconds);
    // Two fifths of four seconds are 1.6 seconds of sound, which bounds the position below and
    // shows as 40 percent.
    server.holdBack("slow.mp3", fourSeconds.size() * 2 / 5);
    manager.addExternalSound("slow.mp3", "slow", 500);
    manager.playSound("slow");

    ASSERT_TRUE(playUntil([&] { return manager.getSoundPosition("slow") > 500; }));
    // A reference into `events` is good only until the next event is added, so it is read before
    // more frames run.
    const auto& progress = events.back();
    EXPECT_EQ(progress.type, SoundManagerEvent::SOUND_ITEM_LOAD_PROGRESS);
    EXPECT_EQ(progress.soundItem, manager.getSoundItem("slow"));
    EXPECT_EQ(progress.percent, 40);
    EXPECT_NEAR(progress.duration, 4, 0.2);

    runFramesBesideLoads(60);
    const double waitingAt = manager.getSoundPosition("slow");
    runFramesBesideLoads(60);
    EXPECT_EQ(manager.getSoundPosition("slow"), waitingAt);
    EXPECT_LT(waitingAt, 1600);
    // Waiting for data is not a pause: the sound goes on by itself when more arrives.
    EXPECT_FALSE(manager.isSoundPaused("slow"));

    server.release();
    heard.clear();
    // Stops 0.1 seconds short of the end: from 1500, say, 2.4 seconds lead to 3900.
    wait(4 - waitingAt / 1000 - 0.1);
    EXPECT_THAT(heard, ElementsAre("sound.item.load.progress slow", "sound.item.load.complete slow"));
    EXPECT_EQ(events.back().duration, 4);
    EXPECT_EQ(manager.tempExternalSoundItem(), nullptr);
    EXPECT_NEAR(manager.getSoundPosition("slow"), 3900, twoFrames);
    wait(0.2);
    EXPECT_EQ(heard.back(), "sound.item.play.complete slow");
}

TEST_F(AddressSoundTest, APlayIsHeardOnlyOnceItsBufferTimeHasCome) {
    folder.write("slow.mp3", fourSeconds);
    server.holdBack("slow.mp3", fourSeconds.size() * 2 / 5);
    // Asks for 3000 milliseconds before playing, more than the 1600 that arrive, so the position
    // stays at 0 until the release.
    manager.addExternalSound("slow.mp3", "slow", 3000);
    manager.playSound("slow");

    ASSERT_TRUE(playUntil([&] { return events.back().percent == 40; }));
    runFramesBesideLoads(60);
    EXPECT_EQ(manager.getSoundPosition("slow"), 0);
    EXPECT_FALSE(manager.isSoundPaused("slow"));

    server.release();
    wait(1);
    EXPECT_NEAR(manager.getSoundPosition("slow"), 1000, twoFrames);
}

TEST_F(AddressSoundTest, ASoundThatNeverComesWholeIsReportedAndFallsSilent) {
    // Promises the full length and sends half, so the load breaks after part of the sound has
    // come.
    server.replyWith("cut.mp3", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(fourSeconds.size()) +
                                    "\r\n\r\n" + fourSeconds.substr(0, fourSeconds.size() / 2));
    folder.write("page.mp3", "<html>" + std::string(20000, 'x') + "</html>");
    for (const std::string address : {"cut.mp3", "missing.mp3", "page.mp3"}) {
        SCOPED_TRACE(address);
        manager.addExternalSound(address, address);
        manager.playSound(address);
        testing::internal::CaptureStderr();
        wait(1);
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(heard.back(), "sound.item.load.error");
        EXPECT_EQ(std::ranges::count(reported, '\n'), 1);
        EXPECT_THAT(reported, StartsWith(address + ": "));
        EXPECT_TRUE(manager.isSoundPaused(address));
        EXPECT_EQ(manager.tempExternalSoundItem(), nullptr);
        EXPECT_FALSE(Mixer::current().isPlaying());
    }
}

TEST_F(AddressSoundTest, ASoundThatStartUpFetchedIsTakenFromThere) {
    folder.write("fx.mp3", fourSeconds);
    ostrel::queueLoader = std::make_shared<LoadQueue>("mainQueue");
    ostrel::queueLoader->appendSound("FX", "fx.mp3");
    ostrel::queueLoader->load();
    // The queue is done before the manager asks. The match goes by address, as the names differ
    // between the two.
    finishLoads();

    manager.addExternalSound("fx.mp3", "fx");
    manager.playSound("fx");
    wait(0.5);
    EXPECT_THAT(heard, ElementsAre("sound.item.added fx", "sound.item.play.start fx", "sound.item.load.progress fx",
                                   "sound.item.load.complete fx"));
    EXPECT_EQ(events.back().duration, 4);
    EXPECT_NEAR(manager.getSoundPosition("fx"), 500, twoFrames);
    EXPECT_EQ(requestsFor("/fx.mp3"), 1u);
}

TEST_F(AddressSoundTest, ASoundThatStartUpIsStillFetchingIsTakenWhenItComesAndAFailureThereIsNotTriedAgain) {
    folder.write("fx.mp3", fourSeconds);
    // Held back, so that this sound is still on its way when the manager asks for it, while the
    // missing file can fail meanwhile.
    server.holdBack("fx.mp3", fourSeconds.size() / 2);
    ostrel::queueLoader = std::make_shared<LoadQueue>("mainQueue");
    ostrel::queueLoader->appendSound("FX", "fx.mp3");
    ostrel::queueLoader->appendSound("Gone", "gone.mp3");
    ostrel::queueLoader->load();
    const auto hasHeard = [&](const std::string& event) { return std::ranges::find(heard, event) != heard.end(); };

    testing::internal::CaptureStderr();
    manager.addExternalSound("fx.mp3", "fx");
    manager.addExternalSound("gone.mp3", "gone");
    manager.playSound("fx");
    ASSERT_TRUE(playUntil([&] { return hasHeard("sound.item.load.error") && requestsFor("/fx.mp3") == 1; }));
    EXPECT_FALSE(hasHeard("sound.item.load.complete"));
    EXPECT_TRUE(manager.isSoundPaused("gone"));

    server.release();
    // The failure has ended the latest address sound's load, and so the sound is announced without an item.
    ASSERT_TRUE(playUntil([&] { return hasHeard("sound.item.load.complete"); }));
    EXPECT_EQ(events.back().duration, 4);
    // The play that was asked for early begins with the sound.
    wait(0.5);
    EXPECT_NEAR(manager.getSoundPosition("fx"), 500, twoFrames);

    heard.clear();
    manager.addExternalSound("gone.mp3", "again");
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre("sound.item.added again", "sound.item.load.error"));
    // Naming the failure is left to start-up, which saw it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(requestsFor("/fx.mp3"), 1u);
    // Still one request after a second sound with this address, so the failure was remembered.
    EXPECT_EQ(requestsFor("/gone.mp3"), 1u);
}

} // namespace
} // namespace kestrin
