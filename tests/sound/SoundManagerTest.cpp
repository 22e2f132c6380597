#include "sound/SoundManager.hpp"

#include "framework/ostrel.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundItem.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/TestMedia.hpp"

#include <gmock/gmock.h>

namespace kestrin {
namespace {

using testing::ElementsAre;

constexpr double twoFrames = 35;

class SoundManagerTest : public HeadlessTest, public Trackable {
protected:
    SoundManagerTest() {
        for (const char* name : {"a", "b", "c"})
            manager.addPreloadedSound(fourSeconds, name);
        manager.events.connect(this, [this](const SoundManagerEvent& event) {
            heard.push_back(std::string(event.type) + (event.soundItem ? " " + event.soundItem->name() : ""));
            lastEvent = event;
        });
    }

    ~SoundManagerTest() override {
        manager.unmuteAllSounds();
        manager.removeAllSounds();
        ostrel::globalVolume = 1;
    }

    std::string playing() const {
        std::string names;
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
    manager.playSound("a");
    manager.fadeSound("a");
    EXPECT_TRUE(manager.addLibrarySound(oneSecond, "a"));
    EXPECT_EQ(manager.getSoundDuration("a"), 1000);
    EXPECT_THAT(heard, ElementsAre("sound.item.removed a", "sound.item.added a"));
}

TEST_F(SoundManagerTest, PausingKeepsThePlaceAndStoppingOrEndingLosesIt) {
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
    manager.muteAllSounds();
    manager.addPreloadedSound(fourSeconds, "late");
    EXPECT_EQ(manager.getSoundVolume("a"), 0);
    EXPECT_EQ(manager.getSoundVolume("late"), 0);

    manager.playSound("late");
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
    manager.pauseAllSounds();
    manager.playAllSounds(true, true);
    EXPECT_EQ(playing(), "a");
    EXPECT_THAT(heard,
                ElementsAre("sound.item.pause a", "pause.all", "pause.all", "sound.item.play.start a", "play.all"));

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
    EXPECT_NEAR(manager.getSoundVolume("a"), 0.25, 0.03);

    manager.pauseSound("a");
    wait(2);
    manager.playSound("a");
    heard.clear();
    wait(0.25);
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
    manager.playSound("a");
    manager.fadeSound("b", 0.5, 1.5);
    wait(2);
    EXPECT_EQ(playing(), "abc");
    EXPECT_EQ(manager.getSoundVolume("a"), 1);
    EXPECT_EQ(manager.getSoundVolume("b"), 0.5);
}

TEST_F(SoundManagerTest, LoadsReportTheirOwnItemAndAnEarlyPlayWaitsForThem) {
    content.write("good.wav", TestMedia{.seconds = 2}.encode());
    manager.addExternalSound("missing.mp3", "x");
    manager.addExternalSound("good.wav", "y");
    manager.playSound("x");
    manager.playSound("y");
    heard.clear();

    wait(1);
    EXPECT_THAT(heard,
                ElementsAre("sound.item.load.error", "sound.item.load.progress y", "sound.item.load.complete y"));
    EXPECT_EQ(lastEvent.duration, 2);
    EXPECT_EQ(playing(), "y");
    EXPECT_NEAR(manager.getSoundPosition("y"), 1000, twoFrames);
}

TEST_F(SoundManagerTest, RemovingAllLetsSoundsPlayOutAndForgetsLoads) {
    manager.addExternalSound("missing.mp3", "x");
    manager.playSound("a");
    heard.clear();
    manager.removeAllSounds();
    wait(3);
    EXPECT_TRUE(Mixer::current().isPlaying());
    wait(2);
    EXPECT_THAT(heard, ElementsAre("removed.all"));
}

} // namespace
} // namespace kestrin
