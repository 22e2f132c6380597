#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kestrin {

/// A sound or a film to be made up for a test.
struct TestMedia {
    /// FFmpeg's names. An empty codec leaves that track out.
    std::string format = "wav";
    std::string soundCodec = "pcm_s16le";
    std::string videoCodec;

    double seconds = 1;
    /// For pictures that do not last as long as the sound, or longer.
    std::optional<double> videoSeconds;
    int sampleRate = 44100;
    int channels = 2;
    /// The level of the sound at a time.
    std::function<double(double)> wave = [](double) { return 0.25; };

    static constexpr int width = 64;
    static constexpr int height = 32;
    static constexpr int picturesPerSecond = 10;

    /// The bytes of the file. Each picture is of one grey, which tells its number.
    std::string encode() const;
    static int pictureNumberOf(unsigned argb);
};

} // namespace kestrin
