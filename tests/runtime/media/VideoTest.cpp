/*
 * Plays generated films on a headless stage and tells from a pixel which picture is showing and
 * from the mixer's samples what is heard. Films have ten numbered pictures a second, so picture 10
 * shows from 1.0 to 1.1 seconds. Most tests put a decoded film straight on the stage, while those
 * about layout and early orders go through a VideoLoader. Waiting runs the game's frames, whereas
 * `peakOfNext` renders sound alone and leaves the pictures where they are. The format tests repeat
 * theirs for several containers and codecs.
 */
#include "runtime/media/Video.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/media/Mixer.hpp"
#include "runtime/media/VideoLoader.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "support/runtime/TestMedia.hpp"

#include <algorithm>

namespace kestrin {
namespace {

int pictureOf(const Video& video) {
    return TestMedia::pictureNumberOf(video.bitmap()->pixel(10, 10));
}

class VideoTest : public HeadlessTest {
protected:
    std::shared_ptr<Video> show(const TestMedia& media) {
        return stage().addNew<Video>(*Movie::decode(media.encode()));
    }

    // Returns while the film is still loading. Callers give their early orders first and then call
    // `finishLoads`.
    std::shared_ptr<VideoLoader> startLoading(const VideoOptions& videoOptions) {
        content.write("film.flv", film.encode());
        const auto loader = stage().addNew<VideoLoader>(videoOptions);
        loader->load("film.flv");
        return loader;
    }

    /// Takes the device's part for a while, and gives the loudest sample.
    static float peakOfNext(double seconds) {
        // Renders the whole time as one block, with a commit before it to take up orders such as
        // play and seek. The maximum is of signed values, not of magnitudes, which suits waves
        // that swing both ways. `seconds` must cover at least one sample, as an empty range has no
        // maximum.
        std::vector<float> samples(2 * toSampleTime(seconds));
        Mixer::current().commit();
        Mixer::current().render(samples);
        Mixer::current().commit();
        return std::ranges::max(samples);
    }

    TestMedia film{.format = "flv", .soundCodec = "libmp3lame", .videoCodec = "flv", .seconds = 3};
};

struct Format {
    const char* container;
    const char* soundCodec;
    const char* videoCodec;
};

// GoogleTest finds this by its name and uses it to show the parameter, for example as
// mp4_libx264_aac.
void PrintTo(const Format& format, std::ostream* out) {
    *out << format.container << '_' << format.videoCodec << '_' << format.soundCodec;
}

class VideoFormatTest : public VideoTest, public testing::WithParamInterface<Format> {
protected:
    // Changes the film before the test body runs, so whatever the test sets on it afterwards, such
    // as a wave, comes on top of the format.
    VideoFormatTest() {
        film.format = GetParam().container;
        film.soundCodec = GetParam().soundCodec;
        film.videoCodec = GetParam().videoCodec;
    }
};

INSTANTIATE_TEST_SUITE_P(Formats, VideoFormatTest,
                         testing::Values(Format{"flv", "libmp3lame", "flv"}, Format{"flv", "aac", "libx264"},
                                         Format{"mp4", "aac", "libx264"}, Format{"mp4", "aac", "mpeg4"}));

TEST_P(VideoFormatTest, PlaysInRealTimePausesAndEndsOnce) {
    const auto video = show(film);
    int completions = 0;
    video->completed.connect([&] { ++completions; });
    EXPECT_NEAR(video->movie().duration, 3, 0.06);
    EXPECT_EQ(pictureOf(*video), 0);

    // Tweens run five times as fast, but the film must not: after 1.05 seconds it has to show
    // picture 10.
    tweens().setTimeScale(5);
    video->play();
    wait(1.05);
    EXPECT_EQ(pictureOf(*video), 10);
    video->pause();
    wait(1);
    EXPECT_EQ(pictureOf(*video), 10);
    EXPECT_FALSE(Mixer::current().isPlaying());

    video->play();
    // 1.05 and 1.9 make 2.95 seconds, just short of the end, since the second in pause does not
    // count. The next wait passes the end, and the last picture stays.
    wait(1.9);
    EXPECT_EQ(completions, 0);
    wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pictureOf(*video), 29);
    // An ended video no longer listens for frames, so it costs nothing while it stands there.
    EXPECT_TRUE(stage().enterFrame.empty());

    video->play();
    EXPECT_EQ(pictureOf(*video), 0);
}

TEST_P(VideoFormatTest, SeeksToAnyPictureWithItsSound) {
    // A beep sounds during picture 21 alone.
    film.wave = [](double time) { return time >= 2.1 && time < 2.2 ? 0.5 * std::sin(time * 4000) : 0; };
    const auto video = show(film);
    // Goes back and forth, so pictures are reached from either side. The 0.05 aims at the middle
    // of a picture, away from rounding at its edges. The last seek leaves the film at 2.05
    // seconds, just before the beep.
    for (const int picture : {27, 7, 16, 0, 15, 20}) {
        video->seek(picture / 10.0 + 0.05);
        EXPECT_EQ(pictureOf(*video), picture);
    }

    video->setVolume(0.5);
    video->play();
    // The three stretches run from 2.05 to 2.09, to 2.25 and to 2.35. Only the middle one holds
    // the beep, whose peak of 0.5 is halved by the volume to 0.25.
    EXPECT_LT(peakOfNext(0.04), 0.02);
    EXPECT_NEAR(peakOfNext(0.16), 0.25, 0.05);
    EXPECT_LT(peakOfNext(0.1), 0.02);

    video->seek(1e300);
    EXPECT_EQ(pictureOf(*video), 29);
}

TEST_F(VideoTest, PicturesFollowASoundThatRunsAhead) {
    const auto video = show(film);
    video->play();
    // The sound moves on by 1.5 seconds with no frame in between. The single frame after that must
    // jump to the sound's place instead of counting one frame from the start.
    peakOfNext(1.5);
    runFrames(1);
    EXPECT_EQ(pictureOf(*video), 14);
}

TEST_F(VideoTest, LastsAsLongAsItsLongerTrack) {
    // In turn: no sound at all, one second of sound under three of pictures, and three seconds of
    // sound over one of pictures. Each must still play at 2.9 seconds and be over at 3.1.
    TestMedia silent = film;
    silent.soundCodec = "";
    TestMedia shortSound = film;
    shortSound.seconds = 1;
    shortSound.videoSeconds = 3;
    TestMedia shortPictures = film;
    shortPictures.videoSeconds = 1;

    for (const TestMedia& media : {silent, shortSound, shortPictures}) {
        const auto video = show(media);
        video->play();
        wait(2.9);
        EXPECT_TRUE(video->isPlaying());
        wait(0.2);
        EXPECT_FALSE(video->isPlaying());
    }
}

TEST_P(VideoFormatTest, DamagedFilesFailOrPlayToAnEnd) {
    const std::string whole = film.encode();
    // Tries places a twelfth of the file apart, once cut off there and once with 40 bytes
    // overwritten. Refusing the file is fine. If it decodes, it must take seeks and still come to
    // an end, and the seek to just before the end keeps that wait short.
    for (std::size_t place = 0; place < whole.size(); place += whole.size() / 12) {
        for (const std::string& bytes : {whole.substr(0, place), std::string(whole).replace(place, 40, 40, '\x7F')}) {
            if (auto movie = Movie::decode(bytes)) {
                const auto video = stage().addNew<Video>(std::move(*movie));
                video->seek(1);
                video->play();
                peakOfNext(0.1);
                video->seek(video->movie().duration - 0.1);
                EXPECT_TRUE(waitUntil([&] { return !video->isPlaying(); }));
            }
        }
    }
}

TEST_F(VideoTest, IsCentredInItsBoxByTheFitMode) {
    // The film measures 64 by 32. In a box of 128 by 128 the inside fit doubles it to 128 by 64
    // and leaves (128 - 64) / 2 = 32 above. The outside fit takes four times the size, 256 by 128,
    // and starts at (128 - 256) / 2 = -64. A box with just a width gets its height from the film's
    // proportions.
    const std::pair<VideoOptions, Rect> cases[] = {
        {{}, {0, 0, 64, 32}},
        {{.width = 128}, {0, 0, 128, 64}},
        {{128, 128, FitMode::ProportionalInside}, {0, 32, 128, 64}},
        {{128, 128, FitMode::ProportionalOutside}, {-64, 0, 256, 128}},
        {{128, 128, FitMode::Stretch}, {0, 0, 128, 128}},
        {{128, 128, FitMode::WidthOnly}, {0, 48, 128, 32}},
        {{128, 128, FitMode::HeightOnly}, {32, 0, 64, 128}},
        {{128, 128, FitMode::None}, {32, 48, 64, 32}},
    };
    for (const auto& [videoOptions, expected] : cases) {
        const auto loader = startLoading(videoOptions);
        finishLoads();
        EXPECT_EQ(loader->video()->boundsIn(loader.get()), expected) << int(videoOptions.fitMode);
    }
}

TEST_F(VideoTest, OrdersGivenWhileLoadingHoldAndThePicturesReachTheScreen) {
    const auto loader = startLoading({.width = 128, .height = 128, .hasBackground = true});
    loader->seek(1);
    loader->play();
    finishLoads();
    // Red behind the loader, so the black pixel checked above the film must come from the loader's
    // own background.
    stage().backgroundColor = 0xFF0000;

    // The seek to 1 counts though it came before the film: half a second of playing leads to
    // picture 15 and another half to picture 20. One picture of slack allows for the loading time.
    for (const int picture : {15, 20}) {
        wait(0.5);
        EXPECT_NEAR(TestMedia::pictureNumberOf(screenshot().pixel(64, 64)), picture, 1);
    }
    EXPECT_EQ(screenshot().pixel(64, 5), 0xFF000000);
}

} // namespace
} // namespace kestrin
