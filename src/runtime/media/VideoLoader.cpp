/*
 * Fetches a movie, builds a video from it and fits that into a box. Calls made before it arrives
 * are written into the options and the start time, and are applied once loading succeeds. Later
 * calls go to the video as well.
 */
#include "runtime/media/VideoLoader.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/media/Video.hpp"

#include <algorithm>

namespace kestrin {

VideoLoader::VideoLoader(const VideoOptions& options) : options_(options) {}

void VideoLoader::load(std::string_view address) {
    // The box holds the video's place in a layout meanwhile.
    if (options_.width > 0 && options_.height > 0)
        showBox({options_.width, options_.height});
    Fetcher::current().fetchDecoded<Movie>(address, Movie::decode,
                                           whileAlive(std::bind_front(&VideoLoader::onLoaded, this)),
                                           whileAlive(std::bind_front(&VideoLoader::onProgress, this)));
}

void VideoLoader::play() {
    options_.autoPlay = true;
    if (video_)
        video_->play();
}

void VideoLoader::pause() {
    options_.autoPlay = false;
    if (video_)
        video_->pause();
}

void VideoLoader::seek(double seconds) {
    startTime_ = seconds;
    if (video_)
        video_->seek(seconds);
}

void VideoLoader::setVolume(double volume) {
    options_.volume = volume;
    if (video_)
        video_->setVolume(volume);
}

void VideoLoader::onProgress(std::size_t loadedBytes, std::size_t totalBytes) {
    // While the server's total is unknown, 500 bytes against an estimate of 2000 give 0.25. The
    // cap holds progress at 1 when the estimate was too low, and with neither figure it stays as
    // it was.
    const double expected = totalBytes > 0 ? double(totalBytes) : options_.estimatedBytes;
    if (expected > 0)
        progress_ = std::min(double(loadedBytes) / expected, 1.0);
}

void VideoLoader::onLoaded(Result<Movie> movie) {
    // The placeholder box goes in either case, so a failure leaves nothing behind.
    removeAllChildren();
    if (!movie) {
        report(movie.reason());
        return;
    }
    progress_ = 1;
    const Point box = boxAround(movie->size);
    const Point size = fitIntoBox(movie->size, box, options_.fitMode);
    showBox(box);

    video_ = addNew<Video>(std::move(*movie));
    video_->setWidth(size.x);
    video_->setHeight(size.y);
    // Half the free space goes on each side: a video 800 by 450 in a box 800 by 600 sits 75 down.
    video_->setPosition((box - size) * 0.5);
    video_->completed.connect(this, [this] { completed.emit(); });
    // Volume and place are set before play, so that no sound is heard at the wrong level or from
    // the wrong place.
    video_->setVolume(options_.volume);
    if (startTime_ > 0)
        video_->seek(startTime_);
    if (options_.autoPlay)
        video_->play();
    loaded.emit();
}

Point VideoLoader::boxAround(Point videoSize) const {
    const bool hasWidth = options_.width > 0;
    const bool hasHeight = options_.height > 0;
    if (hasWidth && hasHeight)
        return {options_.width, options_.height};
    // One given side scales the other: a width of 640 for a video of 1280 by 720 gives 640 by 360.
    // With neither, the box is the video's own size.
    return videoSize * (hasWidth ? options_.width / videoSize.x : hasHeight ? options_.height / videoSize.y : 1);
}

void VideoLoader::showBox(Point size) {
    Graphics& graphics = addNew<Shape>()->graphics();
    graphics.beginFill(0x000000, options_.hasBackground ? 1 : 0);
    graphics.drawRect({0, 0, size.x, size.y});
    graphics.endFill();
}

} // namespace kestrin
