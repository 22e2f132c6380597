#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/display/BoxFit.hpp"
#include "runtime/display/Container.hpp"

namespace kestrin {

class Video;
struct Movie;

struct VideoOptions {
    /// The box in which the video is centred. A side that is not above 0 follows from the video.
    double width = 0;
    double height = 0;
    FitMode fitMode = FitMode::ProportionalInside;
    /// What the video leaves free of its box is black instead of clear.
    bool hasBackground = false;
    bool autoPlay = false;
    double volume = 1;
    /// Stands in for the size in `progress` while the server has not told it.
    double estimatedBytes = 0;
};

/// Loads a video and shows it in a box. What it is told before the video has arrived takes effect then.
/// A failure is reported, and leaves it empty.
class VideoLoader : public Container {
public:
    explicit VideoLoader(const VideoOptions& options);

    void load(std::string_view address);
    /// From 0 to 1.
    double progress() const { return progress_; }
    /// Null until it has loaded.
    const Video* video() const { return video_.get(); }

    void play();
    void pause();
    void seek(double seconds);
    void setVolume(double volume);

    Signal<> loaded;
    Signal<> completed;

private:
    void onProgress(std::size_t loadedBytes, std::size_t totalBytes);
    void onLoaded(Result<Movie> movie);
    Point boxAround(Point videoSize) const;
    void showBox(Point size);

    VideoOptions options_;
    std::shared_ptr<Video> video_;
    double startTime_ = 0;
    double progress_ = 0;
};

} // namespace kestrin
