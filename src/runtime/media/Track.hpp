#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/media/MemoryInput.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace kestrin {

/// Reads the sound or the pictures of a file, forwards only. Times are seconds on the file's own clock.
class Track {
public:
    /// Takes the first stream of that type.
    static Result<std::unique_ptr<Track>> open(std::shared_ptr<const std::string> bytes, AVMediaType type);
    /// For a file that is still arriving; see MemoryInput.
    static Result<std::unique_ptr<Track>> open(std::shared_ptr<const ArrivingBytes> bytes, AVMediaType type);

    explicit Track(std::shared_ptr<const std::string> bytes) : input_(std::move(bytes)) {}
    explicit Track(std::shared_ptr<const ArrivingBytes> bytes) : input_(std::move(bytes)) {}

    /// Decodes into `frame`, passing over damaged data; false at the end.
    bool decode(AVFrame& frame);
    double timeOf(const AVFrame& frame) const;

    /// Moves on, without decoding, to the last place before `time` at which decoding can begin.
    void skipTowards(double time);
    /// Runs through the rest, without decoding, and gives the time at which it ends.
    double skipToEnd();
    /// How long the file's header says the stream lasts, in seconds; not-a-number when it says nothing.
    double statedDuration() const;

private:
    static Result<std::unique_ptr<Track>> prepare(std::unique_ptr<Track> track, AVMediaType type);
    bool findStream(AVMediaType type);
    bool openCodec();
    bool readPacket();
    double secondsOf(std::int64_t timestamp) const;

    MemoryInput input_;
    AVStream* stream_ = nullptr;
    Handle<AVCodecContext, avcodec_free_context> codec_;
    Handle<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    bool isPacketUnused_ = false;

    // What the packets read so far say about the end.
    double lastStart_ = 0;
    double lastLength_ = 0;
    std::int64_t paddingSamples_ = 0;
};

using FrameHandle = Handle<AVFrame, av_frame_free>;

} // namespace kestrin
