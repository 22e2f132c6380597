/*
 * Turns a compressed track into interleaved stereo floats at the mixer's rate, as they are asked
 * for. read hands out what unread_ holds and calls refill when that runs dry; refill decodes
 * frames and convertFrame resamples each into converted_. unread_ points into that frame, so it
 * must be used up before the next conversion. A track that ends or never opened gives silence.
 */
#include "runtime/media/SoundDecoder.hpp"

#include "runtime/media/Sound.hpp"

#include <array>

namespace kestrin {

namespace {

/// A compressed frame leans on those before it, so decoding begins this many seconds early.
constexpr double runUp = 0.5;

constexpr AVChannelLayout stereo{.order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = 2, .u = {AV_CH_LAYOUT_STEREO}};

} // namespace

SoundDecoder::SoundDecoder(const Sound& sound, SampleTime from) {
    begin(Track::open(sound.bytes(), AVMEDIA_TYPE_AUDIO), sound.startTime(), from);
}

SoundDecoder::SoundDecoder(std::shared_ptr<const ArrivingBytes> bytes, double startTime, SampleTime from) {
    begin(Track::open(std::move(bytes), AVMEDIA_TYPE_AUDIO), startTime, from);
}

void SoundDecoder::begin(Result<std::unique_ptr<Track>> track, double startTime, SampleTime from) {
    if (!track)
        return;
    track_ = std::move(*track);
    if (from > 0)
        skipTo(startTime + toSeconds(from));
}

void SoundDecoder::read(std::span<float> samples) {
    while (!samples.empty() && (!unread_.empty() || refill())) {
        const std::size_t count = std::min(samples.size(), unread_.size());
        std::copy_n(unread_.begin(), count, samples.begin());
        unread_ = unread_.subspan(count);
        samples = samples.subspan(count);
    }
    // By now samples covers only the part that could not be filled.
    std::ranges::fill(samples, 0.f);
}

void SoundDecoder::skipTo(double time) {
    track_->skipTowards(time - runUp);
    while (track_->decode(*frame_)) {
        const double lead = time - track_->timeOf(*frame_);
        // Takes the first frame that reaches past the wanted time. At 48000 Hz, a lead of 0.01
        // seconds is 480 samples, inside a frame of 1024, and 441 pairs are then dropped after
        // resampling. A frame that begins too late has a negative lead and loses nothing.
        if (lead * frame_->sample_rate < frame_->nb_samples) {
            toDrop_ = toSampleTime(lead);
            convertFrame(frame_.get());
            return;
        }
    }
}

bool SoundDecoder::refill() {
    while (track_ && unread_.empty()) {
        if (track_->decode(*frame_)) {
            convertFrame(frame_.get());
        } else {
            // Without a track the loop ends after this round, so the flush happens once. The null
            // frame asks the resampler for the samples that it still holds back.
            track_.reset();
            convertFrame(nullptr);
        }
    }
    return !unread_.empty();
}

void SoundDecoder::convertFrame(AVFrame* frame) {
    // Some files give a number of channels but not which ones they are; the usual layout for that
    // number is assumed.
    if (frame && frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    // The format is known only from the first frame, and may change within a file.
    if (!resample(frame) && !(frame && startResampler(*frame) && resample(frame)))
        return;

    // What one frame cannot cover is left for the next: with 441 to drop, a frame of 300 is
    // dropped whole and 141 remain. unread_ is then empty, and refill goes on decoding.
    const SampleTime dropped = std::min<SampleTime>(toDrop_, converted_->nb_samples);
    toDrop_ -= dropped;
    const std::span all(reinterpret_cast<const float*>(converted_->data[0]), 2 * std::size_t(converted_->nb_samples));
    unread_ = all.subspan(2 * dropped);
}

bool SoundDecoder::resample(const AVFrame* frame) {
    // Clearing the frame also resets its format, so the three fields are set again each time. That
    // happens even without a resampler, because startResampler reads the output format from here.
    av_frame_unref(converted_.get());
    converted_->ch_layout = stereo;
    converted_->format = AV_SAMPLE_FMT_FLT;
    converted_->sample_rate = mixRate;
    // Fails as well when the frame's format differs from the configured one, upon which
    // convertFrame starts a new resampler and tries again.
    return resampler_ && swr_convert_frame(resampler_.get(), converted_.get(), frame) == 0;
}

bool SoundDecoder::startResampler(const AVFrame& frame) {
    resampler_.reset(swr_alloc());
    const bool isReady = resampler_ && swr_config_frame(resampler_.get(), converted_.get(), &frame) == 0;
    if (isReady && frame.ch_layout.nb_channels == 1) {
        // Left to itself, the resampler plays mono 3 dB down.
        constexpr std::array bothSides{1.0, 1.0};
        // Has to come before swr_init, which prepares the mixing from this matrix.
        swr_set_matrix(resampler_.get(), bothSides.data(), 1);
    }
    if (!isReady || swr_init(resampler_.get()) < 0)
        resampler_.reset();
    return resampler_ != nullptr;
}

} // namespace kestrin
