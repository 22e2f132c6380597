#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/core/Signal.hpp"

namespace kestrin {

class LoadQueue;
class Sound;
class SoundChannel;
class SoundStream;
class Tween;
struct LoadItem;
struct SoundManagerEvent;

/// One sound of the SoundManager, with its playback. Times are in milliseconds, except the length of a fade.
class SoundItem : public Object {
public:
    /// Without a sound, it waits for `load`.
    SoundItem(std::string name, std::shared_ptr<const Sound> sound, bool muted);

    /// Starts loading at once. A play asked for before `bufferTime` milliseconds of it have arrived begins when they
    /// have, and one that catches up with the data waits for that much more.
    /// When `fetchedBy` lists the address, the sound comes from there and is not fetched again: a sound that came
    /// already is only announced, a moment later, one on its way is taken when it comes, and a failure there has been
    /// reported already.
    void load(const std::string& address, double bufferTime, LoadQueue* fetchedBy = nullptr);

    /// A start time of 0 plays on from `position`. Does nothing while it is playing.
    void play(double startTime = 0, int loops = 0, double volume = 1, bool resumeFade = true);
    void pause(bool pauseFade = true);
    void stop();
    /// Runs on the game's clock, and takes the place of any fade before it.
    void fade(double targetVolume = 0, double seconds = 1, bool stopAtEnd = false);
    void destroy();

    double volume() const { return volume_; }
    void setVolume(double volume);
    void mute();
    void unmute();

    const std::string& name() const { return name_; }
    /// Where it is playing or, while paused, where it would go on.
    double position() const;
    /// 0 until the sound has arrived.
    double duration() const;
    /// True whenever it is not playing.
    bool paused() const { return paused_; }
    bool muted() const { return muted_; }
    double savedVolume() const { return savedVolume_; }
    double startTime() const { return startTime_; }
    int loops() const { return loops_; }

    /// It was playing when all sounds were paused or stopped.
    bool pausedByAll = false;

    Signal<const SoundManagerEvent&> playCompleted;
    Signal<const SoundManagerEvent&> fadeCompleted;
    /// Progress, completion and error.
    Signal<const SoundManagerEvent&> loadEvents;

private:
    void startChannel();
    void cancelFade();
    void onPlayComplete();
    void onLoadProgress(std::size_t loadedBytes, std::size_t totalBytes);
    void onLoaded(Result<std::shared_ptr<Sound>> sound);
    void takeFromQueue(const LoadItem& item);
    /// Null when the load failed.
    void endLoad(std::shared_ptr<const Sound> sound);
    void announceLoaded();

    std::string name_;
    std::shared_ptr<const Sound> sound_;
    /// While the sound is arriving.
    std::shared_ptr<SoundStream> stream_;
    /// The address that start-up's queue is loading for us.
    std::string awaited_;
    std::shared_ptr<SoundChannel> channel_;
    std::shared_ptr<Tween> fadeTween_;
    int position_ = 0;
    double startTime_ = 0;
    int loops_ = 0;
    bool paused_ = true;
    bool muted_;
    double volume_;
    double savedVolume_;
};

} // namespace kestrin
