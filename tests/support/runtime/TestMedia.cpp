/*
 * Encodes a made-up sound, film or both with FFmpeg and returns the bytes of the file. The
 * encoders are created first, since each adds its stream to the file and the header describes the
 * streams; then come the header, the frames and the trailer. Every picture is a plain grey whose
 * brightness encodes its number, so that a test can tell from one decoded pixel which picture it
 * sees.
 */
#include "support/runtime/TestMedia.hpp"

#include "runtime/core/Handle.hpp"
#include "runtime/core/Number.hpp"
#include "support/runtime/TempDir.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace kestrin {

namespace {

constexpr int blackLuma = 16;
// Picture n has the luma 16 + 6n. Number 36 gives 232, the last one below video white at 235;
// brighter ones may no longer be told apart after conversion to RGB.
constexpr int lumaPerPicture = 6;

void check(int status) {
    if (status < 0)
        throw std::runtime_error("the test media could not be encoded");
}

/// One stream of the file being written.
class Encoder {
public:
    Encoder(AVFormatContext& file, const std::string& name, const std::function<void(AVCodecContext&)>& configure)
        : file_(file), codec_(avcodec_alloc_context3(avcodec_find_encoder_by_name(name.c_str()))),
          stream_(avformat_new_stream(&file, nullptr)) {
        // The context is made even for an encoder that FFmpeg does not know, but then has no
        // codec.
        check(codec_->codec ? 0 : -1);
        configure(*codec_);
        // Such formats keep the codec's setup data in the file header instead of the packets. The
        // encoder has to know before it is opened.
        if (file.oformat->flags & AVFMT_GLOBALHEADER)
            codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(codec_.get(), nullptr, nullptr));
        check(avcodec_parameters_from_context(stream_->codecpar, codec_.get()));
        // This is a proposal that the format may change when the header is written, which is why
        // packets are rescaled later with the stream's own value.
        stream_->time_base = codec_->time_base;
    }

    const AVCodecContext& codec() const { return *codec_; }

    /// Null ends the stream.
    void write(const AVFrame* frame) {
        check(avcodec_send_frame(codec_.get(), frame));
        const Handle<AVPacket, av_packet_free> packet(av_packet_alloc());
        // One frame may yield no packet or several. Taking out what is ready makes room for the
        // next frame, and after a null frame it empties the encoder.
        while (avcodec_receive_packet(codec_.get(), packet.get()) == 0) {
            // A last picture without a length would be cut off.
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            // Has to follow the duration above, which is counted in the codec's units: 1 is a
            // whole picture, or a tenth of a second.
            av_packet_rescale_ts(packet.get(), codec_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            // The call takes over the packet's data and leaves the packet blank, ready for the
            // next round.
            check(av_interleaved_write_frame(&file_, packet.get()));
        }
    }

private:
    AVFormatContext& file_;
    Handle<AVCodecContext, avcodec_free_context> codec_;
    AVStream* stream_;
};

void writeSound(Encoder& encoder, const TestMedia& media) {
    const AVCodecContext& codec = encoder.codec();
    const int total = roundToInt(media.seconds * media.sampleRate);
    // Codecs such as PCM report a frame size of 0 and take any length. One second at 44100 in
    // steps of 1024 makes 43 full frames and a last one of 68 samples.
    const int step = codec.frame_size > 0 ? codec.frame_size : 1024;
    for (int first = 0; first < total; first += step) {
        const Handle<AVFrame, av_frame_free> frame(av_frame_alloc());
        frame->format = codec.sample_fmt;
        frame->ch_layout = codec.ch_layout;
        frame->nb_samples = std::min(step, total - first);
        frame->pts = first;
        check(av_frame_get_buffer(frame.get(), 0));
        // Counts through samples and channels together: in stereo, index 5 is sample 2 of the
        // second channel. The 16-bit format interleaves the channels in one buffer, while the
        // float format has a buffer for each.
        for (int index = 0; index < frame->nb_samples * media.channels; ++index) {
            const int sample = index / media.channels;
            const double level = media.wave(double(first + sample) / media.sampleRate);
            // A level of 0.25 becomes 8192. Levels must stay below 1, as 32768 does not fit into
            // 16 bits.
            if (codec.sample_fmt == AV_SAMPLE_FMT_S16)
                reinterpret_cast<std::int16_t*>(frame->data[0])[index] = std::int16_t(level * 32768);
            else
                reinterpret_cast<float*>(frame->data[index % media.channels])[sample] = float(level);
        }
        encoder.write(frame.get());
    }
    encoder.write(nullptr);
}

void writePictures(Encoder& encoder, const TestMedia& media, int count) {
    for (int number = 0; number < count; ++number) {
        const Handle<AVFrame, av_frame_free> frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = media.width;
        frame->height = media.height;
        // Counted in tenths of a second, so picture 7 is shown from 0.7 seconds.
        frame->pts = number;
        check(av_frame_get_buffer(frame.get(), 0));
        // A line in memory can be longer than the picture is wide, so whole lines are filled,
        // padding included.
        std::memset(frame->data[0], blackLuma + number * lumaPerPicture, frame->linesize[0] * media.height);
        // The two colour planes have half the height, and 128 is their neutral value, which leaves
        // pure grey.
        for (const int plane : {1, 2})
            std::memset(frame->data[plane], 128, frame->linesize[plane] * media.height / 2);
        encoder.write(frame.get());
    }
    encoder.write(nullptr);
}

} // namespace

std::string TestMedia::encode() const {
    av_log_set_level(AV_LOG_QUIET);
    // Headers are completed last, which takes a real file.
    const TempDir folder;
    const std::string path = folder.pathOf("media");
    AVFormatContext* opened = nullptr;
    check(avformat_alloc_output_context2(&opened, nullptr, format.c_str(), nullptr));
    const Handle<AVFormatContext, avformat_free_context> file(opened);

    std::optional<Encoder> pictures;
    if (!videoCodec.empty()) {
        pictures.emplace(*file, videoCodec, [](AVCodecContext& codec) {
            codec.width = width;
            codec.height = height;
            codec.pix_fmt = AV_PIX_FMT_YUV420P;
            codec.time_base = {1, picturesPerSecond};
            codec.gop_size = 8;
            // Keeps the quantiser low, so that compression hardly shifts the greys that carry the
            // numbers.
            codec.qmax = 2;
        });
    }
    std::optional<Encoder> sound;
    if (!soundCodec.empty()) {
        sound.emplace(*file, soundCodec, [this](AVCodecContext& codec) {
            codec.sample_fmt = soundCodec == "pcm_s16le" ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = sampleRate;
            codec.time_base = {1, sampleRate};
            av_channel_layout_default(&codec.ch_layout, channels);
        });
    }

    check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    check(avformat_write_header(file.get(), nullptr));
    // The whole film is written before the sound; the interleaving writer puts the packets of both
    // in order of time.
    if (pictures)
        writePictures(*pictures, *this, roundToInt(videoSeconds.value_or(seconds) * picturesPerSecond));
    if (sound)
        writeSound(*sound, *this);
    check(av_write_trailer(file.get()));
    // Writes out what is still buffered, so it must come before the file is read back.
    avio_closep(&file->pb);
    return folder.read("media");
}

// Undoes the conversion from luma to RGB, using the green byte. Picture 10 has luma 76, which
// shows as a grey of about 70; 70 / 1.164 / 6 is 10.02, and rounding absorbs such small errors.
int TestMedia::pictureNumberOf(unsigned argb) {
    constexpr double greyPerLuma = 255.0 / 219;
    return roundToInt((argb >> 8 & 0xFF) / greyPerLuma / lumaPerPicture);
}

} // namespace kestrin
