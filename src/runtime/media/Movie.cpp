/*
 * Measures a video by decoding its first picture and skipping to the end, then joins that span
 * with the one of its sound. Pictures that cannot be decoded fail the whole movie, while
 * unplayable sound only leaves it silent.
 */
#include "runtime/media/Movie.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/Track.hpp"

namespace kestrin {

Result<Movie> Movie::decode(std::string bytes) {
    Movie movie{std::make_shared<const std::string>(std::move(bytes))};
    const auto opened = Track::open(movie.bytes, AVMEDIA_TYPE_VIDEO);
    if (!opened)
        return opened.failure();
    Track& pictures = **opened;

    const FrameHandle first(av_frame_alloc());
    if (!pictures.decode(*first) || !Bitmap::isSensibleSize(first->width, first->height))
        return Failure{"the video is damaged or too large"};
    // Pixels need not be square: 720 by 576 with a ratio of 16/15 gives a width of 768. A
    // numerator of 0 means that the ratio is unknown.
    const double pixelShape = first->sample_aspect_ratio.num > 0 ? av_q2d(first->sample_aspect_ratio) : 1;
    movie.size = {first->width * pixelShape, double(first->height)};
    movie.startTime = pictures.timeOf(*first);
    double endTime = pictures.skipToEnd();

    if (const auto sound = Sound::decode(movie.bytes)) {
        movie.sound = *sound;
        movie.startTime = std::min(movie.startTime, movie.sound->startTime());
        endTime = std::max(endTime, movie.sound->startTime() + movie.sound->duration());
    }
    movie.duration = std::max(endTime - movie.startTime, 0.0);
    return movie;
}

} // namespace kestrin
