#pragma once

#include "runtime/media/SampleTime.hpp"
#include "runtime/media/Track.hpp"

#include <span>

extern "C" {
#include <libswresample/swresample.h>
}

namespace kestrin {

class ArrivingBytes;
class Sound;

/// Turns a sound into the mixer's samples, from a given sample on.
class SoundDecoder {
public:
    SoundDecoder(const Sound& sound, SampleTime from);
    /// For a sound that is still arriving, whose first sample lies at `startTime` on the file's clock. It must not be
    /// read beyond what has come.
    SoundDecoder(std::shared_ptr<const ArrivingBytes> bytes, double startTime, SampleTime from);

    /// Fills all of `samples`, with silence once the sound has run out.
    void read(std::span<float> samples);

private:
    void begin(Result<std::unique_ptr<Track>> track, double startTime, SampleTime from);
    void skipTo(double time);
    bool refill();
    /// Null drains what the resampler has held back.
    void convertFrame(AVFrame* frame);
    bool resample(const AVFrame* frame);
    bool startResampler(const AVFrame& frame);

    std::unique_ptr<Track> track_;
    FrameHandle frame_{av_frame_alloc()};
    FrameHandle converted_{av_frame_alloc()};
    Handle<SwrContext, swr_free> resampler_;
    std::span<const float> unread_;
    SampleTime toDrop_ = 0;
};

} // namespace kestrin
