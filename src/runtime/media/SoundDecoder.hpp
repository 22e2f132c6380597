#pragma once

#include "runtime/media/SampleTime.hpp"
#include "runtime/media/Track.hpp"

#include <span>

extern "C" {
#include <libswresample/swresample.h>
}

namespace kestrin {

class Sound;

/// Turns a sound into the mixer's samples, from a given sample on.
class SoundDecoder {
public:
    SoundDecoder(const Sound& sound, SampleTime from);

    /// Fills all of `samples`, with silence once the sound has run out.
    void read(std::span<float> samples);

private:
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
