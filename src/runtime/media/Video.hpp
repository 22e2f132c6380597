#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/media/Movie.hpp"

namespace kestrin {

class PictureDecoder;
class SoundPlayer;

/// Plays a movie in real time, whatever the tween engine's speed or pause. It starts paused on the first picture.
class Video : public Image {
public:
    explicit Video(Movie movie);
    ~Video() override;

    const Movie& movie() const { return movie_; }

    /// From the present time, or from the beginning once it has ended.
    void play();
    void pause();
    bool isPlaying() const { return isPlaying_; }

    /// In seconds. Going elsewhere neither starts nor pauses it.
    double time() const { return time_; }
    void seek(double seconds);

    void setVolume(double volume);

    /// It has reached its end, and has paused on the last picture.
    Signal<> completed;

private:
    void onFrame();
    double nextTime();
    double soundDelay() const;
    void startSoundWhenDue();
    void jumpPicturesToTime();
    void showPicture();

    Movie movie_;
    std::unique_ptr<PictureDecoder> pictures_;
    std::shared_ptr<SoundPlayer> sound_;
    double time_ = 0;
    /// The real time at which `time_` was right.
    double clockReading_ = 0;
    bool isPlaying_ = false;
    bool hasSoundStarted_ = false;
};

} // namespace kestrin
