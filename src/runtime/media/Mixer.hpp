#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/media/Limiter.hpp"
#include "runtime/media/SoundChannel.hpp"

#include <mutex>
#include <span>

namespace kestrin {

class EventLoop;
class Sound;
class SoundStream;

struct PlayOptions {
    /// Seconds into the sound at which the first run and every repeat begin.
    double start = 0;
    /// How often the sound is heard in all; anything below 2 means once.
    int loops = 0;
    double volume = 1;
};

/// Sums the playing sounds. Only `render` is called from the audio thread, which must have stopped before the mixer
/// goes. Needs the EventLoop, through which completions arrive.
class Mixer : public Service<Mixer> {
public:
    static constexpr int sampleRate = mixRate;
    static constexpr int channelCount = 2;

    Mixer();
    ~Mixer();

    /// The sound begins at the next commit.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {});
    /// Plays a sound as far as it has arrived, waiting for more whenever it catches up. Its length is known once the
    /// whole sound has come; if that never happens, it ends where what had come ends.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundStream> stream, const PlayOptions& options = {});

    /// Call at the end of every frame and before sleeping: the starts, stops and volume changes since the last call
    /// take effect together, on one sample.
    void commit();

    /// Overwrites `samples` with the next stretch of sound, left and right interleaved.
    void render(std::span<float> samples);

    /// Takes the place of `render` where there is no device: sounds advance and end, and nothing is decoded.
    void advance(double seconds);

    /// Whether any sound is playing or about to.
    bool isPlaying() const;

    /// Falls silent for good: what plays stops being heard, and nothing starts.
    void hold();

private:
    struct Playback {
        std::shared_ptr<Voice> voice;
        std::weak_ptr<SoundChannel> channel;
    };

    struct Change {
        Playback playback;
        VoiceSettings settings;
    };

    std::shared_ptr<SoundChannel> add(std::shared_ptr<Voice> voice, double volume);
    void applyChanges(SampleTime earliest);
    void moveClock(SampleTime length, SampleTime notice);

    EventLoop& loop_;
    std::shared_ptr<MixClock> clock_ = std::make_shared<MixClock>();

    // The game's side.
    std::vector<std::shared_ptr<SoundChannel>> channels_;
    double silentSeconds_ = 0;

    // Between the two; the mutex is held only to hand the list over.
    std::mutex mutex_;
    std::vector<Change> changes_;
    std::atomic<bool> isSounding_ = false;
    std::atomic<bool> isHeld_ = false;

    // The audio thread's side.
    std::vector<Playback> playbacks_;
    Limiter limiter_;
};

} // namespace kestrin
