#pragma once

#include "runtime/media/SampleTime.hpp"

#include <atomic>
#include <optional>

namespace kestrin {

/// The time that the mixer and its channels share.
struct MixClock {
    /// How much has been mixed. The only member that the audio thread touches.
    std::atomic<SampleTime> mixed = 0;

    /// `mixed` as the game first saw it in this frame. Sounds that are paused together must agree on where they were,
    /// though the audio thread runs on between the calls.
    std::optional<SampleTime> frameTime;

    /// While a completion is delivered, the time at which that sound ends.
    std::optional<SampleTime> cue;

    SampleTime now() {
        if (!frameTime)
            frameTime = mixed.load();
        return *frameTime;
    }
};

/// What the game asks of a voice. A start or stop that has no time takes place as soon as it can.
struct VoiceSettings {
    double volume = 1;
    std::optional<SampleTime> startAt;
    std::optional<SampleTime> stopAt = never;

    bool operator==(const VoiceSettings&) const = default;
};

} // namespace kestrin
