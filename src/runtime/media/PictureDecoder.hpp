#pragma once

#include "runtime/media/Track.hpp"

extern "C" {
#include <libswscale/swscale.h>
}

namespace kestrin {

class Bitmap;
struct Movie;

/// Goes through a movie's pictures, forwards only. Times are seconds from the movie's beginning.
class PictureDecoder {
public:
    PictureDecoder(const Movie& movie, double from);

    /// Moves on to the picture that shows at `time`; false when that is still the same one.
    bool advanceTo(double time);

    /// The present picture, in `reusable` if that has the right size. Null when it cannot be converted.
    std::shared_ptr<Bitmap> picture(std::shared_ptr<Bitmap> reusable);

private:
    bool convert();

    std::unique_ptr<Track> track_;
    double startTime_;
    FrameHandle current_{av_frame_alloc()};
    FrameHandle next_{av_frame_alloc()};
    FrameHandle converted_{av_frame_alloc()};
    bool hasCurrent_ = false;
    bool hasNext_ = false;
    Handle<SwsContext, sws_freeContext> converter_;
};

} // namespace kestrin
