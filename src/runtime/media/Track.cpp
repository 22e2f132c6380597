/*
 * Demuxes one stream of a file held in memory and decodes it with FFmpeg. Opening reads packets
 * until one of the wanted type turns up, then sets up the codec from that packet's stream. From
 * then on decoding and running to the end both draw on the same packet reader, which also records
 * the latest start, its length and the padding. What one of them has read is gone for the other.
 */
#include "runtime/media/Track.hpp"

#include <cmath>
#include <limits>
#include <utility>

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace kestrin {

namespace {

constexpr std::int64_t maxPixels = 4096 * 4096;

/// The samples at the packet's end that the encoder added to fill it.
std::int64_t paddingOf(const AVPacket& packet) {
    // The side data holds two little-endian 32-bit counts, first the samples to skip at the start,
    // then those at the end; hence the offset of 4 and the need for 8 bytes.
    std::size_t size = 0;
    const std::uint8_t* const skips = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    return size >= 8 ? AV_RL32(skips + 4) : 0;
}

} // namespace

Result<std::unique_ptr<Track>> Track::open(std::shared_ptr<const std::string> bytes, AVMediaType type) {
    return prepare(std::make_unique<Track>(std::move(bytes)), type);
}

Result<std::unique_ptr<Track>> Track::open(std::shared_ptr<const ArrivingBytes> bytes, AVMediaType type) {
    return prepare(std::make_unique<Track>(std::move(bytes)), type);
}

Result<std::unique_ptr<Track>> Track::prepare(std::unique_ptr<Track> track, AVMediaType type) {
    const std::string kind = type == AVMEDIA_TYPE_AUDIO ? "sound" : "video";
    if (!track->input_.format())
        return Failure{"not a " + kind + " file of a known format"};
    if (!track->findStream(type))
        return Failure{"the file holds no " + kind};
    if (!track->openCodec())
        return Failure{"the " + kind + "'s encoding is not supported"};
    return track;
}

bool Track::findStream(AVMediaType type) {
    // Some formats reveal a stream only with its first packet. FFmpeg's own survey would find it too, but decodes
    // pictures on the way, which is too slow for the audio thread.
    AVFormatContext* const format = input_.format();
    // While no stream is chosen, readPacket hands over packets of every stream. Attached cover art
    // is passed over, as it is a video stream with a single still.
    while (readPacket()) {
        AVStream* const stream = format->streams[packet_->stream_index];
        if (stream->codecpar->codec_type == type && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            // secondsOf needs the stream's time base, so the stream is set before the times are
            // read.
            stream_ = stream;
            lastStart_ = secondsOf(packet_->pts);
            lastLength_ = secondsOf(packet_->duration);
            // The packet that revealed the stream also holds its first data, so the next
            // readPacket gives it out again.
            isPacketUnused_ = true;
            return true;
        }
    }
    return false;
}

bool Track::openCodec() {
    const AVCodec* const decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
    codec_.reset(decoder ? avcodec_alloc_context3(decoder) : nullptr);
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0)
        return false;
    codec_->pkt_timebase = stream_->time_base;
    codec_->max_pixels = maxPixels;
    return avcodec_open2(codec_.get(), decoder, nullptr) == 0;
}

bool Track::readPacket() {
    if (std::exchange(isPacketUnused_, false))
        return true;
    do {
        av_packet_unref(packet_.get());
        if (av_read_frame(input_.format(), packet_.get()) < 0)
            return false;
    } while (stream_ && packet_->stream_index != stream_->index);
    if (!stream_)
        return true;

    // Pictures may come out of order, and need not state their length.
    if (const double start = secondsOf(packet_->pts); start > lastStart_) {
        // Without a stated length the gap since the latest start stands in: 0.96 after 0.92 gives
        // 0.04.
        lastLength_ = packet_->duration > 0 ? secondsOf(packet_->duration) : start - lastStart_;
        lastStart_ = start;
    }
    paddingSamples_ += paddingOf(*packet_);
    return true;
}

bool Track::decode(AVFrame& frame) {
    while (true) {
        // Any status but a frame or the end leads to another packet being sent, which is how
        // damaged data is passed over. When packets run out, a null one makes the codec give up
        // the frames it still holds. A second null is refused, which ends the loop.
        const int status = avcodec_receive_frame(codec_.get(), &frame);
        if (status == 0)
            return true;
        if (status == AVERROR_EOF)
            return false;
        if (readPacket())
            avcodec_send_packet(codec_.get(), packet_.get());
        else if (avcodec_send_packet(codec_.get(), nullptr) < 0)
            return false;
    }
}

double Track::timeOf(const AVFrame& frame) const {
    return secondsOf(frame.best_effort_timestamp);
}

void Track::skipTowards(double time) {
    const double timestamp = time / av_q2d(stream_->time_base);
    // A place already read past is ignored. The negated comparison also turns away not-a-number,
    // and the bound keeps llround within 64 bits.
    if (time <= lastStart_ || !(std::abs(timestamp) < 0x1p62))
        return;
    if (av_seek_frame(input_.format(), stream_->index, std::llround(timestamp), AVSEEK_FLAG_BACKWARD) >= 0) {
        // Both the codec's held frames and a kept packet belong to the old place and would
        // otherwise come out first.
        avcodec_flush_buffers(codec_.get());
        isPacketUnused_ = false;
    }
}

double Track::skipToEnd() {
    while (readPacket()) {
    }
    // With a last start of 2.00, a length of 0.02 and 480 padding samples at 48000 Hz, the end is
    // 2.01. Pictures have no sample rate and so no padding.
    const double padding = codec_->sample_rate > 0 ? double(paddingSamples_) / codec_->sample_rate : 0;
    return lastStart_ + lastLength_ - padding;
}

double Track::statedDuration() const {
    return stream_->duration > 0 ? secondsOf(stream_->duration) : std::numeric_limits<double>::quiet_NaN();
}

double Track::secondsOf(std::int64_t timestamp) const {
    return timestamp == AV_NOPTS_VALUE ? 0 : double(timestamp) * av_q2d(stream_->time_base);
}

} // namespace kestrin
