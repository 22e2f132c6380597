#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/media/SoundChannel.hpp"

#include <span>

namespace kestrin {

class Sound;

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
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;

    Mixer();
    ~Mixer();

    /// The sound begins at the next commit.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {});

    /// Call at the end of every frame and before sleeping: the starts, stops and volume changes since the last call
    /// take effect together, on one sample.
    void commit();

    /// Overwrites `samples` with the next stretch of sound, left and right interleaved.
    void render(std::span<float> samples);

    /// Takes the place of `render` where there is no device: sounds advance and end, and nothing is decoded.
    void advance(double seconds);

    /// Whether any sound is playing or about to.
    bool isPlaying() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kestrin
