/*
 * Sends commands to the music component and checks which tracks play, how loud they are and
 * whether they keep in step. Four layers, drums, hectic drums, strings and brass, run together in
 * the adaptive music and differ only in volume, while the mix, the sting and the effects play
 * apart from them. The sounds come from a shared load queue, which must exist before the component
 * is set up, though its loads may still be under way. Positions are compared as well as volumes,
 * since a layer that drifts would be out of time while still audible.
 */
#include "game/Music.hpp"

#include "runtime/core/Strings.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/media/SoundPlayer.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "support/runtime/TestMedia.hpp"

namespace kestrin {
namespace {

// Holds the component under test and the helpers that start it with chosen sounds and read back
// its state.
class MusicTest : public LayoutTest {
protected:
    /// Every sound lasts five seconds, except that the brass runs on for one more.
    void start(std::string_view soundNames = "MusicMix MusicDrums MusicDrumsHectic MusicStrings MusicBrass MusicSting "
                                             "Chainsaw Run") {
        content.write("five.wav", TestMedia{.seconds = 5, .sampleRate = 8000}.encode());
        content.write("six.wav", TestMedia{.seconds = 6, .sampleRate = 8000}.encode());
        ostrel::queueLoader = std::make_shared<LoadQueue>("mainQueue");
        for (const std::string& soundName : split(soundNames, " "))
            ostrel::queueLoader->appendSound(soundName, soundName == "MusicBrass" ? "six.wav" : "five.wav");
        ostrel::queueLoader->load();
        // Waits for the sounds, so that they are there when the component is set up; the test of
        // late sounds builds its own queue and leaves this out.
        finishLoads();

        build("<NUBO-root><NUBO-a/><NUBO-b/><NUBO-c/><NUBO-d/></NUBO-root>");
        component = root().addNew<Music>();
        component->nameID = "music";
        component->initNubo();
    }

    /// What is playing, each with its volume in percent.
    std::string sounding() const {
        // Tracks are listed in the order of their names, capitals first, so effects such as Run
        // come before the layers. A track that plays at volume 0 is listed as 0, while a stopped
        // one, or one without a player, is left out.
        const Music::Tracks& music = component->music;
        std::map<std::string, MusicTrack, std::less<>> all = component->soundFX;
        all.insert({{"mix", music.mix},
                    {"drums", music.drums},
                    {"hectic", music.drumsHectic},
                    {"strings", music.strings},
                    {"brass", music.brass},
                    {"sting", music.sting}});
        std::vector<std::string> entries;
        for (const auto& [trackName, track] : all) {
            if (track.player() && track.player()->isPlaying())
                entries.push_back(trackName + "=" + std::to_string(roundToInt(track.player()->volume() * 100)));
        }
        return join(entries, " ");
    }

    // The track must have a player, as there is no check for null.
    static double positionOf(const MusicTrack& track) { return track.player()->position(); }

    std::shared_ptr<Music> component;
};

TEST_F(MusicTest, EachCommandLeavesTheRightTracksAtTheRightLevels) {
    start();
    // Each step builds on the state left by the ones before, so their order matters. A critical
    // fire reported during the mix is not heard, but is remembered and picks the hectic drums once
    // the adaptive music starts; RESET forgets it. After the pause the layers return but the sting
    // does not, and an unknown command such as Run changes nothing.
    const std::pair<const char*, const char*> steps[] = {
        {"MUSIC_ON", "mix=100"},
        {"STOP_MIX", ""},
        {"RESUME", "mix=100"},
        {"FIRE_CRITICAL", "mix=100"},
        {"ADAPTIVE_MUSIC_ON", "brass=0 drums=0 hectic=50 strings=0"},
        {"FIRE_NORMAL", "brass=0 drums=100 hectic=0 strings=0"},
        {"FIRE_CRITICAL", "brass=0 drums=0 hectic=50 strings=0"},
        {"RESET", ""},
        {"ADAPTIVE_MUSIC_ON", "brass=0 drums=100 hectic=0 strings=0"},
        {"STOP", ""},
        {"MUSIC_ON", "brass=100 drums=100 hectic=50 strings=100"},
        {"STING", "sting=30"},
        {"MUSIC_OFF", "sting=30"},
        {"PAUSE", ""},
        {"RESUME", "brass=100 drums=100 hectic=50 strings=100"},
        {"PLAY_MIX", "mix=100"},
        {"Run", "mix=100"},
        {"PAUSE", ""},
        {"RESUME", "mix=100"},
    };
    for (const auto& [action, expected] : steps) {
        send(std::string("music:") + action);
        EXPECT_EQ(sounding(), expected) << action;
    }
}

TEST_F(MusicTest, StringsAndBrassFollowTheNumberOfUnitsAtWork) {
    start();
    send("music:ADAPTIVE_MUSIC_ON");
    struct Step {
        const char* unit;
        const char* command;
        double strings;
        double brass;
    };
    // One unit at work gives strings of 0.3, two give 0.6, and three or more give 0.8 with the
    // brass at full. A unit that reports twice counts once, and one that stops without having
    // started counts for nothing.
    for (const auto& [unit, command, strings, brass] :
         {Step{"a", "music:UNIT_ON", 0.3, 0}, Step{"a", "music:UNIT_ON", 0.3, 0}, Step{"b", "music:UNIT_OFF", 0.3, 0},
          Step{"b", "music:UNIT_ON", 0.6, 0}, Step{"c", "music:UNIT_ON", 0.8, 1}, Step{"d", "music:UNIT_ON", 0.8, 1},
          Step{"a", "music:UNIT_OFF", 0.8, 1}, Step{"b", "music:UNIT_OFF", 0.6, 0},
          Step{"a", "music:RESET music:ADAPTIVE_MUSIC_ON", 0, 0}}) {
        // Sent from the unit's own node, because the music tells the units apart by their sender.
        node(unit).dispatchNuboEvent(command);
        // Gives the change of volume time to finish before it is compared.
        wait(2.05);
        EXPECT_DOUBLE_EQ(component->music.strings.player()->volume(), strings) << unit << ' ' << command;
        EXPECT_DOUBLE_EQ(component->music.brass.player()->volume(), brass) << unit << ' ' << command;
    }
}

TEST_F(MusicTest, LayersStayTogetherThroughAPauseAndLoopWithTheDrums) {
    start();
    send("music:ADAPTIVE_MUSIC_ON");
    wait(3);
    send("music:PAUSE");
    wait(1);
    send("music:RESUME");
    wait(8);

    const Music::Tracks& music = component->music;
    // Eleven seconds have been played, without the one in the pause, so drums of five seconds are
    // at 11 - 10 = 1. Brass of six seconds looping by itself would be at 5 instead.
    EXPECT_NEAR(positionOf(music.drums), 1, 0.04);
    for (const MusicTrack& layer : {music.drumsHectic, music.strings, music.brass})
        EXPECT_EQ(positionOf(layer), positionOf(music.drums));
}

TEST_F(MusicTest, WithoutTheDrumsTheNextLayerLoopsThemAll) {
    start("MusicDrumsHectic MusicStrings MusicBrass");
    send("music:ADAPTIVE_MUSIC_ON");
    wait(8);

    const Music::Tracks& music = component->music;
    EXPECT_EQ(sounding(), "brass=0 hectic=0 strings=0");
    // The hectic drums now set the loop: 8 - 5 = 3. The longer brass would be at 2 if it kept its
    // own time.
    EXPECT_NEAR(positionOf(music.drumsHectic), 3, 0.04);
    for (const MusicTrack& layer : {music.strings, music.brass})
        EXPECT_EQ(positionOf(layer), positionOf(music.drumsHectic));
}

TEST_F(MusicTest, MusicSwitchedOffInThePauseMenuStaysOff) {
    start();
    send("music:ADAPTIVE_MUSIC_ON music:UNIT_ON");
    // Stops within the strings' rise for the working unit, so that the pause freezes a change of
    // volume halfway.
    wait(0.5);
    tweens().pauseAll();
    ostrel::globalMusic = 0;
    send("music:MUSIC_OFF music:RESUME");
    EXPECT_EQ(sounding(), "");

    send("music:RESET music:ADAPTIVE_MUSIC_ON music:UNIT_ON");
    tweens().resumeAll();
    wait(2);
    // The layers do run after the new start, but at volume 0; neither the frozen change nor the
    // newly reported unit may raise them.
    EXPECT_EQ(sounding(), "brass=0 drums=0 hectic=0 strings=0");
}

TEST_F(MusicTest, AnEffectRestartsAndTakesTheSettingOfItsStart) {
    start();
    send("effectPlay:Run effectPlay:Chainsaw");
    wait(1);
    // The setting changes while both effects play. Run is started again, from position 0, and
    // takes the new volume, while Chainsaw keeps the 15 it started with until SOUND_OFF silences
    // it.
    ostrel::globalVolume = 0;
    send("effectPlay:Run");
    EXPECT_EQ(sounding(), "Chainsaw=15 Run=0");
    EXPECT_EQ(positionOf(component->soundFX["Run"]), 0);

    send("effectStop:Run music:SOUND_OFF");
    EXPECT_EQ(sounding(), "Chainsaw=0");
}

TEST_F(MusicTest, SoundsThatComeAfterTheSetUpJoinInWhereTheOthersAre) {
    // After a failure the game starts while the main queue is still loading.
    LoopbackServer server(content.path());
    content.write("five.wav", TestMedia{.seconds = 5, .sampleRate = 8000}.encode());
    // Only the strings are fetched from this server, so they stay out until release() while the
    // local sounds arrive.
    server.holdBack("five.wav", 100);
    ostrel::queueLoader = std::make_shared<LoadQueue>("mainQueue", 3);
    for (const char* soundName : {"MusicMix", "MusicDrums", "MusicDrumsHectic", "MusicBrass", "Run"})
        ostrel::queueLoader->appendSound(soundName, "five.wav");
    ostrel::queueLoader->appendSound("MusicStrings", server.url("five.wav"));
    ostrel::queueLoader->appendSound("MusicSting", "missing.wav");
    build("<NUBO-root/>");
    ostrel::queueLoader->load();
    component = root().addNew<Music>();
    component->nameID = "music";
    component->initNubo();

    send("music:PLAY_MIX effectPlay:Run");
    // Both sounds were asked for before they had loaded and must start by themselves once they
    // arrive.
    ASSERT_TRUE(runBesideLoadsUntil(*this, [&] { return sounding() == "Run=50 mix=100"; })) << sounding();
    send("music:ADAPTIVE_MUSIC_ON music:MUSIC_ON");
    runFramesBesideLoads(60);
    EXPECT_EQ(sounding(), "Run=50 brass=100 drums=100 hectic=50");

    server.release();
    ASSERT_TRUE(runBesideLoadsUntil(*this, [&] { return component->music.strings.player()->isPlaying(); }));
    EXPECT_EQ(sounding(), "Run=50 brass=100 drums=100 hectic=50 strings=100");
    // The late strings start where the drums are by then, not at their own beginning.
    EXPECT_NEAR(positionOf(component->music.strings), positionOf(component->music.drums), 0.02);
    // The sting's file is missing, yet the command still stops the layers; the effect plays on.
    send("music:STING");
    EXPECT_EQ(sounding(), "Run=50");
}

TEST_F(MusicTest, SkipsMissingSoundsAndFallsSilentWhenDisposed) {
    start("MusicStrings Run");
    // Except for the strings and Run, none of the sounds these commands call for has been loaded,
    // and each such command must pass without effect.
    send("music:PLAY_MIX music:STING music:ADAPTIVE_MUSIC_ON effectPlay:Explosion effectPlay:Unknown effectPlay:Run");
    EXPECT_EQ(sounding(), "Run=50 strings=0");

    wait(0.1);
    component->dispose();
    wait(0.1);
    // Asks the mixer itself, so a player that outlived the component would be noticed.
    EXPECT_FALSE(Mixer::current().isPlaying());
}

} // namespace
} // namespace kestrin
