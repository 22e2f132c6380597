/*
 * Keeps one picture decoded ahead of the one that shows, to tell when the next is due. The
 * constructor goes to a little before the wanted time and loads next_; advanceTo moves pictures on
 * into current_, and picture converts that one to a bitmap. Call picture only once advanceTo has
 * returned true, since current_ is blank until then.
 */
#include "runtime/media/PictureDecoder.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/media/Movie.hpp"

#include <cstring>

namespace kestrin {

PictureDecoder::PictureDecoder(const Movie& movie, double from) : startTime_(movie.startTime) {
    auto track = Track::open(movie.bytes, AVMEDIA_TYPE_VIDEO);
    if (!track)
        return;
    track_ = std::move(*track);

    // Files index their key pictures by when they are decoded, which can be a little before they show.
    constexpr double reorderingMargin = 0.5;
    track_->skipTowards(startTime_ + from - reorderingMargin);
    hasNext_ = track_->decode(*next_);
}

bool PictureDecoder::advanceTo(double time) {
    // Some formats keep time in whole milliseconds.
    constexpr double tolerance = 0.001;
    bool hasChanged = false;
    // The first picture is taken whatever its time, so that there is something to show. After
    // that, with pictures at 0, 0.04 and 0.08 seconds, a time of 0.05 stops at the one from 0.04.
    while (hasNext_ && (!hasCurrent_ || track_->timeOf(*next_) <= startTime_ + time + tolerance)) {
        std::swap(current_, next_);
        hasCurrent_ = hasChanged = true;
        hasNext_ = track_->decode(*next_);
    }
    return hasChanged;
}

std::shared_ptr<Bitmap> PictureDecoder::picture(std::shared_ptr<Bitmap> reusable) {
    const int width = current_->width;
    const int height = current_->height;
    if (!Bitmap::isSensibleSize(width, height) || !convert())
        return nullptr;

    const bool fits = reusable && reusable->rect() == PixelRect{0, 0, width, height};
    const auto bitmap = fits ? std::move(reusable) : std::make_shared<Bitmap>(width, height, false);
    // The converter writes past the end of a row, so it cannot be given the bitmap itself.
    const auto pixels = bitmap->editPixels();
    // Rows of the converted frame lie linesize bytes apart, which can be more than the pixels
    // need, so they are copied one by one.
    for (std::ptrdiff_t row = 0; row < height; ++row)
        std::memcpy(&pixels[row * width], converted_->data[0] + row * converted_->linesize[0], width * sizeof(Argb));
    return bitmap;
}

bool PictureDecoder::convert() {
    const AVFrame& source = *current_;
    // sws_getCachedContext either returns the old context or frees it and makes another, so the
    // handle has to give up ownership before the call.
    converter_.reset(sws_getCachedContext(converter_.release(), source.width, source.height,
                                          AVPixelFormat(source.format), source.width, source.height, AV_PIX_FMT_RGB32,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter_)
        return false;
    // Contrast and saturation are fixed-point numbers with 16 fractional bits, so this is 1.0.
    constexpr int unchanged = 1 << 16;
    const int* const coefficients = sws_getCoefficients(source.colorspace);
    sws_setColorspaceDetails(converter_.get(), coefficients, source.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0,
                             unchanged, unchanged);
    // The frame's buffer is reused from picture to picture. After a change of size it no longer
    // fits, and an emptied frame gets a new one while scaling.
    if (converted_->width != source.width || converted_->height != source.height)
        av_frame_unref(converted_.get());
    return sws_scale_frame(converter_.get(), converted_.get(), &source) >= 0;
}

} // namespace kestrin
