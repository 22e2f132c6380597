/*
 * Plays generated sounds through a Mixer and compares the samples it renders with the wave they
 * were made from. In most tests one thread takes turns as game loop and sound device: it runs the
 * event loop, commits the orders given so far and renders a block. Others advance the mixer by
 * clock time with no device, or render on a second thread. The streaming tests feed a SoundStream
 * with growing prefixes of an encoded file, from a local server that holds bytes back or straight
 * from memory. They check that playing stops where the data stops and resumes at the same sample.
 */
#include "runtime/media/Mixer.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/host/DesktopHost.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundPlayer.hpp"
#include "runtime/media/SoundStream.hpp"
#include "support/runtime/LoopbackServer.hpp"
#include "support/runtime/ScopedVariable.hpp"
#include "support/runtime/TempDir.hpp"
#include "support/runtime/TestMedia.hpp"

#include <chrono>
#include <gmock/gmock.h>
#include <numbers>
#include <thread>

namespace kestrin {
namespace {

using testing::Each;

/// A whole number of its waves fits into every tenth of a second.
double tone(double time) {
    // 440 waves a second make 44 in a tenth, so a loop of 0.5 seconds holds 220 whole waves. Its
    // end joins its start, and several rounds can be compared with one unbroken tone.
    return 0.4 * std::sin(2 * std::numbers::pi * 440 * time);
}

/// Never the same twice, so a slip of one sample shows.
double sweep(double time) {
    // The phase grows as 300t + 100t², so the pitch at time t is 300 + 200t: 300 Hz at the start
    // and 1100 Hz after four seconds.
    return 0.4 * std::sin(2 * std::numbers::pi * (300 + 100 * time) * time);
}

TestMedia mp3(double seconds, std::function<double(double)> wave) {
    return {.format = "mp3", .soundCodec = "libmp3lame", .seconds = seconds, .wave = std::move(wave)};
}

// Takes the decoded sound without a check, so it is meant for media that must decode. Tests of
// refusal call `Sound::decode` themselves.
std::shared_ptr<Sound> soundOf(const TestMedia& media) {
    return *Sound::decode(media.encode());
}

/// The furthest that `heard` strays from `wave`, the first `skip` seconds aside.
double deviation(const std::vector<float>& heard, const std::function<double(double)>& wave, double skip = 0) {
    // Returns 0 when nothing is left after `skip`, so a recording that is too short would pass.
    // Callers fix the length by what they ask `listen` for.
    double worst = 0;
    for (SampleTime index = toSampleTime(skip); index < std::ssize(heard); ++index)
        worst = std::max(worst, std::abs(heard[index] - wave(toSeconds(index))));
    return worst;
}

// A click shows as a jump between neighbouring samples. Fewer than two samples give 0.
double largestStep(const std::vector<float>& heard) {
    double largest = 0;
    for (std::size_t index = 1; index < heard.size(); ++index)
        largest = std::max<double>(largest, std::abs(heard[index] - heard[index - 1]));
    return largest;
}

class MixerTest : public testing::Test {
protected:
    /// Plays the parts of the game loop and the device in turn, and gives what the left speaker got.
    std::vector<float> listen(double seconds) {
        // Renders at most 1000 sample pairs at a time, so 2500 pairs come as 1000, 1000 and 500.
        // The loop runs before the commit, so what a completion handler orders is part of the very
        // next block. The buffer starts out full of 9, far outside the range of sound, so a sample
        // that the mixer left unwritten would fail the comparison. Left and right alternate, hence
        // the factor 2 and the step of 2.
        std::vector<float> heard;
        for (SampleTime left = toSampleTime(seconds); left > 0; left -= 1000) {
            loop.runReady();
            mixer.commit();
            std::vector<float> buffer(2 * std::min<SampleTime>(left, 1000), 9);
            mixer.render(buffer);
            for (std::size_t index = 0; index < buffer.size(); index += 2)
                heard.push_back(buffer[index]);
        }
        // Callers read positions and `isPlaying` right after this, so the last block is followed
        // by a commit too. The loop does not run again here: what is posted by now waits for the
        // next call.
        mixer.commit();
        return heard;
    }

    // One round is a frame of a sixtieth of a second, with `advance` in the place of `render`. The
    // loop runs last, so a completion that falls due in a frame is delivered within that frame.
    void runSilently(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            mixer.commit();
            mixer.advance(1.0 / 60);
            loop.runReady();
        }
    }

    EventLoop loop;
    Mixer mixer;
};

TEST_F(MixerTest, SoundsOfAnyFormatKeepTheirLengthPitchAndLevel) {
    struct Case {
        const char* format;
        const char* codec;
        int sampleRate;
        int channels;
    };
    for (const auto& [format, codec, sampleRate, channels] :
         {Case{"mp3", "libmp3lame", 44100, 2}, Case{"mp3", "libmp3lame", 22050, 1}, Case{"mp3", "libmp3lame", 48000, 2},
          Case{"wav", "pcm_s16le", 8000, 1}}) {
        SCOPED_TRACE(sampleRate);
        const auto sound = soundOf({format, codec, "", 1.3, {}, sampleRate, channels, tone});
        // The length counts in the mixer's own sample time, whatever the rate of the file, and has
        // to be exact: nothing that an encoder pads the sound with may count.
        EXPECT_EQ(sound->length(), toSampleTime(1.3));
        mixer.play(sound);
        // 1.25 seconds are compared, the next 0.05 reach the end at 1.3, and from there on it must
        // be silent. The last stretch before the end is rendered but not compared.
        EXPECT_LT(deviation(listen(1.25), tone, 0.05), 0.04);
        listen(0.05);
        EXPECT_THAT(listen(0.1), Each(0));
    }
}

TEST_F(MixerTest, RefusesWhatIsNoSoundAndOpensNoOtherFile) {
    const TempDir folder;
    const std::string whole = mp3(1, tone).encode();
    // This is a good sound on disk. A decoder that followed the playlists below to it would
    // succeed, and so fail the test.
    const std::string other = folder.write("other.mp3", whole);

    for (const std::string& bytes :
         {std::string(), std::string(5000, 'x'), whole.substr(0, 100), "ffconcat version 1.0\nfile " + other + "\n",
          "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + other + "\n#EXT-X-ENDLIST\n",
          TestMedia{.format = "flv", .soundCodec = "", .videoCodec = "flv"}.encode()})
        EXPECT_FALSE(Sound::decode(bytes)) << bytes.substr(0, 20);

    // What a file that lost its last frames promises does not count.
    EXPECT_NEAR((*Sound::decode(whole.substr(0, whole.size() * 9 / 10)))->duration(), 0.9, 0.08);
}

TEST_F(MixerTest, AFileThatLostMostOfItselfIsRefusedRatherThanPlayedAsAFragmentOrAsNoise) {
    const std::string whole = mp3(4, tone).encode();
    std::string noise(whole.size(), '\0');
    // Plain arithmetic on the index makes the same noise in every run.
    for (std::size_t index = 0; index < noise.size(); ++index)
        noise[index] = static_cast<char>(index * 2654435761u >> 13);
    const std::string start = whole.substr(0, 3000);

    // The reasons are matched as parts of the message, so a case can leave out the figures. The
    // second one spells them out: what the header promises against what the bytes hold.
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {noise, "not a sound file"},
        {start, "the sound is cut short: its header gives 4.05 seconds, and it holds 0.16 seconds"},
        {start + noise, "the sound is cut short"},
        {whole.substr(0, whole.size() / 2), "the sound is cut short"},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto sound = Sound::decode(bytes);
        // Must stop the test here, since a reason is there to be read only when decoding failed.
        ASSERT_FALSE(sound) << reason;
        EXPECT_THAT(sound.reason(), testing::HasSubstr(reason));
    }
}

TEST_F(MixerTest, AStartInTheMiddleLandsOnTheExactSample) {
    const auto sound = soundOf(mp3(4, sweep));
    mixer.play(sound);
    // The sound heard from its beginning is the yardstick, not the wave itself. What encoding
    // changes is then the same on both sides, and the tolerance can be as small as 1e-4.
    const auto whole = listen(4);

    for (const double start : {0.01, 0.6, 2.5, 3.7}) {
        const auto channel = mixer.play(sound, {.start = start});
        // Sample n after the start is compared with sample `toSampleTime(start)` + n of the whole.
        // The latest start, 3.7, reaches up to 3.8 and so stays within the four seconds recorded.
        const auto fromWhole = [&](double time) { return whole[toSampleTime(start) + toSampleTime(time)]; };
        // A start in the middle fades in, so the first 11 milliseconds are left out.
        EXPECT_LT(deviation(listen(0.1), fromWhole, 0.011), 1e-4) << start;
        EXPECT_NEAR(channel->position(), start + 0.1, 1e-6);
        // Stopping fades out. Without the 0.02 seconds of listening the tail would be mixed into
        // the next round's sound.
        channel->stop();
        listen(0.02);
    }
}

TEST_F(MixerTest, LoopsHaveNoGapAndCompleteOnce) {
    int completions = 0;
    // Three rounds of 0.5 seconds fill the 1.5 that are compared with the unbroken tone, so a gap
    // at either seam would shift the rest and show. The 0.3 seconds after that let the completion
    // arrive and would reveal a second one.
    mixer.play(soundOf(mp3(0.5, tone)), {.loops = 3})->completed.connect([&] { ++completions; });
    EXPECT_LT(deviation(listen(1.5), tone), 0.08);
    EXPECT_THAT(listen(0.3), Each(0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mixer.isPlaying());
}

TEST_F(MixerTest, SoundsStartedOrPausedInOneFrameStayOnOneSample) {
    // Each is the other's opposite, so they cancel for exactly as long as they are aligned.
    SoundPlayer up(soundOf({.wave = sweep}));
    SoundPlayer down(soundOf({.wave = [](double time) { return -sweep(time); }}));
    std::vector<float> buffer(512);

    up.play();
    // Stands for a device that asks for a block in the middle of a frame. The order to play waits
    // for the commit in `listen`, so both sounds begin together. If it took effect at once, `up`
    // would be 256 samples ahead, half of the 512 values, and the two would no longer cancel.
    mixer.render(buffer);
    down.play();
    EXPECT_THAT(listen(0.2), Each(0));

    up.pause();
    // The same for pausing: a block between the two orders must not let one sound run on further
    // than the other.
    mixer.render(buffer);
    down.pause();
    EXPECT_THAT(listen(0.1), Each(0));

    up.play();
    down.play();
    EXPECT_THAT(listen(0.2), Each(0));
    // Two stretches of 0.2 seconds were played. The 0.1 spent in pause adds nothing.
    EXPECT_NEAR(down.position(), 0.4, 1e-6);
}

TEST_F(MixerTest, ACompletionHandlerRestartsSoundsWithoutAGap) {
    SoundPlayer leader(soundOf({.seconds = 0.5, .wave = tone}));
    // It is silent, so that only the leader is heard, and its position alone tells when it was
    // rewound.
    SoundPlayer longer(soundOf({.seconds = 0.8, .wave = [](double) { return 0; }}));
    // The leader ends at 0.5, 1.0 and 1.5 seconds, and each time the handler starts both again.
    // After 1.7 seconds both stand at 0.2. A handler that took effect a block late would leave a
    // gap in the tone, and a rewind on another sample would make the positions differ.
    leader.completed.connect([&] {
        longer.rewind();
        leader.play();
    });
    leader.play();
    longer.play();

    EXPECT_LT(deviation(listen(1.7), tone), 1e-4);
    EXPECT_NEAR(leader.position(), 0.2, 1e-6);
    EXPECT_EQ(longer.position(), leader.position());
}

TEST_F(MixerTest, ChangesOfLevelDoNotClick) {
    // This sound holds a constant 0.25, so whatever changes in the samples comes from the fades.
    const auto channel = mixer.play(soundOf({}), {.start = 0.1});
    // Begins with a zero, so that the step from silence to the first sample is measured as well.
    std::vector<float> heard{0};
    const auto listenOn = [&] {
        std::ranges::copy(listen(0.05), std::back_inserter(heard));
        return heard.back();
    };

    EXPECT_FLOAT_EQ(listenOn(), 0.25);
    // A volume that is no number counts as 0, and 7 is cut to full volume, which gives 0.25 again
    // and not 1.75.
    channel->setVolume(notANumber);
    EXPECT_FLOAT_EQ(listenOn(), 0);
    channel->setVolume(7);
    EXPECT_FLOAT_EQ(listenOn(), 0.25);
    channel->stop();
    EXPECT_FLOAT_EQ(listenOn(), 0);
    // Going from 0 to 0.25 in steps below 0.001 takes more than 250 samples, so a sudden change at
    // any of the orders would fail.
    EXPECT_LT(largestStep(heard), 0.001);
}

TEST_F(MixerTest, ALoudMixIsTurnedDownInsteadOfClipped) {
    const auto sound = soundOf({.wave = tone});
    for (int count = 0; count < 8; ++count)
        mixer.play(sound);
    // Eight tones of 0.4 add up to 3.2. The mix has to keep the shape of the wave with its peak at
    // 1, where clipping would flatten the tops. The first 0.01 seconds are left out of the
    // comparison.
    const auto fullScale = [](double time) { return tone(time) / 0.4; };
    EXPECT_LT(deviation(listen(0.5), fullScale, 0.01), 0.01);
}

TEST_F(MixerTest, WithoutADeviceSoundsStillAdvanceAndEnd) {
    int completions = 0;
    // The sound lasts one second, so two rounds take 120 frames. After 90 frames, 1.5 seconds, it
    // is halfway through the second round. After 119 it still plays, and frame 120 ends it.
    const auto channel = mixer.play(soundOf({}), {.loops = 2});
    channel->completed.connect([&] { ++completions; });

    runSilently(90);
    EXPECT_DOUBLE_EQ(channel->position(), 0.5);
    runSilently(29);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(mixer.isPlaying());
    runSilently(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mixer.isPlaying());
}

TEST_F(MixerTest, AChannelStoppedBeforeItsCompletionArrivesNeverCompletes) {
    // Starts behind the end of a sound of one second, so it is over at once. The stop comes after
    // `advance` but before the loop has run, which is when the completion is still on its way. The
    // frames that follow run the loop and must not deliver it.
    const auto channel = mixer.play(soundOf({}), {.start = 5});
    channel->completed.connect([] { FAIL(); });
    mixer.commit();
    mixer.advance(0.1);
    channel->stop();
    runSilently(2);
}

TEST_F(MixerTest, TheAudioThreadRunsBesideTheGame) {
    SoundPlayer player(soundOf(mp3(0.2, tone)));
    int completions = 0;
    player.completed.connect([&] { ++completions; });

    // Declared after the player and the counter, so it is destroyed first: its destructor asks the
    // thread to stop and waits for it while the things it uses still exist.
    const std::jthread device([&](const std::stop_token& token) {
        for (std::vector<float> buffer(512); !token.stop_requested(); std::this_thread::yield())
            mixer.render(buffer);
    });
    // Ends after 20 completions and has no other limit. `play` is called in every frame: it must
    // let a running sound go on and start an ended one anew, or the count would not be reached.
    for (int frame = 0; completions < 20; ++frame) {
        player.play();
        player.setVolume(frame % 10 / 10.0);
        mixer.commit();
        loop.runReady();
        std::this_thread::yield();
    }
}

/// A web server that sends the first part of a sound at once and the rest only when the test lets it.
class StreamingMixerTest : public MixerTest {
protected:
    // The progress callback gets everything received so far, not just the new piece, and passes
    // that growing prefix on. At the end the stream gets the decoded sound, or null when the
    // transfer or the decoding failed. Both callbacks share ownership of the stream, so it
    // outlives a test that lets go of it.
    std::shared_ptr<SoundStream> fetchStream(const std::string& path, double bufferSeconds) {
        auto stream = std::make_shared<SoundStream>(toSampleTime(bufferSeconds));
        fetcher.fetchDecoded<std::shared_ptr<Sound>>(
            path, [](std::string bytes) { return Sound::decode(std::move(bytes)); },
            [stream](Result<std::shared_ptr<Sound>> whole) { stream->finish(whole ? *whole : nullptr); }, {},
            [this, stream](std::string_view soFar) {
                stream->arrive(soFar);
                taken = soFar.size();
            });
        return stream;
    }

    /// Lets real time pass, delivering what arrives, until the condition holds or ten seconds have gone.
    bool waitFor(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 1000 && !condition(); ++tries) {
            loop.runReady();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    /// How much the stream has taken in. Bytes are there before it has measured them, and a play waits for that.
    std::atomic<std::size_t> taken = 0;
    // The order matters: the server needs the folder's path and the fetcher the server's address.
    // Destruction runs backwards, so the fetcher goes first, while the server and `taken` are
    // still there.
    TempDir folder;
    LoopbackServer server{folder.path()};
    Fetcher fetcher{server.url()};
};

TEST_F(StreamingMixerTest, ASoundIsHeardBeforeItsLastByteAndWaitsForTheRestWithoutAClick) {
    const std::string bytes = mp3(4, sweep).encode();
    folder.write("slow.mp3", bytes);
    // Two fifths of four seconds are about 1.6, more than the buffer of 0.5 that lets it start and
    // less than the 2 seconds listened to below. It therefore both begins and runs dry.
    const std::size_t sentAtOnce = bytes.size() * 2 / 5;
    server.holdBack("slow.mp3", sentAtOnce);
    mixer.play(soundOf(mp3(4, sweep)));
    const auto whole = listen(4);
    // Gives a wave that starts at sample `from` of the whole, so that a recording that begins in
    // the middle can be compared by its own time.
    const auto fromWhole = [&](SampleTime from) {
        return [&, from](double time) { return whole[from + toSampleTime(time)]; };
    };

    const auto stream = fetchStream("slow.mp3", 0.5);
    const auto channel = mixer.play(stream);
    int completions = 0;
    channel->completed.connect([&] { ++completions; });
    ASSERT_TRUE(waitFor([&] { return taken == sentAtOnce; }));
    const SampleTime ready = stream->playable();
    ASSERT_GT(ready, toSampleTime(0.5));

    // It plays what has come, fades out just before the data ends, and holds its place in silence.
    auto heard = listen(2);
    EXPECT_FALSE(stream->hasEnded());
    EXPECT_EQ(toSampleTime(channel->position()), ready);
    EXPECT_LT(deviation({heard.begin(), heard.begin() + ready - toSampleTime(0.011)}, fromWhole(0)), 1e-4);
    EXPECT_THAT(std::vector(heard.begin() + ready, heard.end()), Each(0));
    // The sweep has steps of its own, so a click is what goes beyond them. The extra 0.002 leaves
    // room for the fades.
    const double ownSteps = largestStep(whole);
    EXPECT_LT(largestStep(heard), ownSteps + 0.002);

    // Once the rest has come it fades in where it stopped, and ends once.
    server.release();
    ASSERT_TRUE(waitFor([&] { return stream->hasEnded(); }));
    heard = listen(4);
    // Four seconds are more than is left, so the recording splits into the rest of the sound,
    // whole length minus `ready`, and the silence after it.
    const std::vector rest(heard.begin(), heard.begin() + std::ssize(whole) - ready);
    EXPECT_LT(deviation(rest, fromWhole(ready), 0.011), 1e-4);
    EXPECT_LT(largestStep(heard), ownSteps + 0.002);
    EXPECT_THAT(std::vector(heard.begin() + std::ssize(rest), heard.end()), Each(0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mixer.isPlaying());
}

TEST_F(StreamingMixerTest, AWaitingSoundGoesOnOnlyOnceItsBufferHasCome) {
    const std::string bytes = mp3(4, sweep).encode();
    mixer.play(soundOf(mp3(4, sweep)));
    const auto whole = listen(4);
    const SampleTime buffer = toSampleTime(0.5);
    const auto stream = std::make_shared<SoundStream>(buffer);
    std::size_t given = 0;
    // Hands over 256 more bytes at a time, as a growing prefix, until `place` can be played or the
    // bytes run out. The small pieces keep `playable` from leaping a whole buffer ahead, which the
    // assertion in the loop depends on.
    const auto giveUntilPlayable = [&](SampleTime place) {
        while (stream->playable() < place && given < bytes.size()) {
            given = std::min(given + 256, bytes.size());
            stream->arrive(std::string_view(bytes).substr(0, given));
        }
    };
    const auto channel = mixer.play(stream);

    // At the start, and again each time it has caught up with what has come.
    for (SampleTime place = 0; place < toSampleTime(2);) {
        SCOPED_TRACE(toSeconds(place));
        // One sample past its place is there, but less than a whole buffer, so it must stay silent
        // though it could play a little.
        giveUntilPlayable(place + 1);
        ASSERT_LT(stream->playable(), place + buffer);
        EXPECT_THAT(listen(0.3), Each(0));
        // Its place stands still, also within a frame while the device goes on.
        const double held = channel->position();
        std::vector<float> block(1000);
        mixer.render(block);
        EXPECT_EQ(channel->position(), held);
        EXPECT_EQ(toSampleTime(held), place);

        // Now the whole buffer is there and it plays up to `ready`, then runs dry. The 0.3 seconds
        // on top have to be silent, and `ready` is the place for the next round.
        giveUntilPlayable(place + buffer);
        const SampleTime ready = stream->playable();
        const auto heard = listen(toSeconds(ready - place) + 0.3);
        const auto fromPlace = [&](double time) { return whole[place + toSampleTime(time)]; };
        EXPECT_LT(deviation({heard.begin(), heard.begin() + ready - place - toSampleTime(0.011)}, fromPlace, 0.011),
                  1e-4);
        EXPECT_THAT(std::vector(heard.begin() + ready - place, heard.end()), Each(0));
        EXPECT_EQ(toSampleTime(channel->position()), ready);
        place = ready;
    }
}

TEST_F(StreamingMixerTest, ASoundPlaysOnTheAudioThreadWhileItsBytesArriveOnAnother) {
    const std::string bytes = mp3(3, sweep).encode();
    const auto sound = soundOf(mp3(3, sweep));
    mixer.play(sound);
    const double ownSteps = largestStep(listen(3));
    const SampleTime buffer = toSampleTime(0.25);
    const auto stream = std::make_shared<SoundStream>(buffer);
    const auto channel = mixer.play(stream);
    int completions = 0;
    channel->completed.connect([&] { ++completions; });

    // Both variables are set before the host is created, so that SDL finds them when it starts and
    // needs neither a sound card nor a screen.
    const ScopedVariable audioDriver{"SDL_AUDIODRIVER", "dummy"};
    const ScopedVariable videoDriver{"SDL_VIDEODRIVER", "offscreen"};
    DesktopHost host{"probe", {160, 120}};
    std::vector<float> heard;
    // The audio thread appends to this, so there is room for 30 seconds from the start and it need
    // not allocate while playing. The test reads it only after `stopAudio`.
    heard.reserve(toSampleTime(30));
    ASSERT_TRUE(host.startAudio([&](std::span<float> samples) {
        mixer.render(samples);
        for (std::size_t index = 0; index < samples.size(); index += 2)
            heard.push_back(samples[index]);
    }));

    // The next piece comes whenever the sound holds still for want of data: before it begins, and each time it has
    // caught up.
    std::atomic<SampleTime> shownPlace = 0;
    std::atomic<int> catchUps = 0;
    const std::jthread transfer([&](const std::stop_token& stop) {
        for (std::size_t given = 0; given < bytes.size() && !stop.stop_requested();) {
            const SampleTime place = shownPlace;
            const SampleTime ready = stream->playable();
            if (place == ready || (place == 0 && ready < buffer)) {
                // Counts a piece only when the sound had begun and then caught up. Those that fill
                // the first buffer come at place 0 and add nothing.
                catchUps += place > 0;
                given = std::min(given + 8 * 1024, bytes.size());
                stream->arrive(std::string_view(bytes).substr(0, given));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Posted to the loop, so the stream is finished on the test's own thread, between frames.
        loop.post([&] { stream->finish(*Sound::decode(bytes)); });
    });

    std::vector<SampleTime> places;
    std::vector<SampleTime> readies;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The completion comes a little before the end is heard.
    while ((completions == 0 || mixer.isPlaying()) && std::chrono::steady_clock::now() < giveUp) {
        loop.runReady();
        mixer.commit();
        // The position is read before the playable length. Bytes that arrive between the two make
        // only the second larger, so a place beyond its partner is a real overrun.
        places.push_back(toSampleTime(channel->position()));
        readies.push_back(stream->playable());
        shownPlace = places.back();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.stopAudio();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(places.back(), sound->length());
    EXPECT_GE(catchUps, 3);
    const auto fall = std::ranges::adjacent_find(places, std::greater<>());
    // The message is built only when the check fails, and then `fall` points at a pair. Otherwise
    // it is the end and must not be read.
    EXPECT_EQ(fall, places.end()) << "at " << fall - places.begin() << " from " << fall[0] << " to " << fall[1];
    for (std::size_t index = 0; index < places.size(); ++index)
        ASSERT_LE(places[index], readies[index]) << index;
    // The device heard the whole sound once, without a click where it waited.
    EXPECT_NEAR(std::ranges::count_if(heard, [](float sample) { return sample != 0; }), sound->length(),
                toSampleTime(0.05));
    EXPECT_LT(largestStep(heard), ownSteps + 0.002);
}

TEST_F(StreamingMixerTest, ASoundWhoseTransferBreaksOffEndsWhereItsDataEnded) {
    const std::string bytes = mp3(4, sweep).encode();
    folder.write("cut.mp3", bytes);
    server.holdBack("cut.mp3", bytes.size() / 2);
    const auto stream = fetchStream("cut.mp3", 0.5);
    const auto channel = mixer.play(stream);
    int completions = 0;
    channel->completed.connect([&] { ++completions; });
    ASSERT_TRUE(waitFor([&] { return taken == bytes.size() / 2; }));
    listen(0.5);

    // Ends the transfer with half of the bytes missing, so the stream is finished with null: it
    // has ended but has no whole sound.
    server.release(true);
    ASSERT_TRUE(waitFor([&] { return stream->hasEnded(); }));
    const auto heard = listen(2);
    EXPECT_EQ(stream->whole(), nullptr);
    EXPECT_EQ(toSampleTime(channel->position()), stream->playable());
    // Half a second was listened to before this recording began, so the end of the data lies at
    // `playable` minus 0.5 seconds in it.
    EXPECT_THAT(std::vector(heard.begin() + stream->playable() - toSampleTime(0.5), heard.end()), Each(0));
    EXPECT_LT(largestStep(heard), 0.07);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mixer.isPlaying());
}

} // namespace
} // namespace kestrin
