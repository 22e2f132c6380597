#include "runtime/media/Limiter.hpp"

#include <algorithm>
#include <cmath>

namespace kestrin {

void Limiter::apply(std::span<float> samples) {
    // About 10 dB a second: slow enough not to bend the waves of a bass note.
    constexpr float release = 1 - 2.5e-5f;
    // A damaged file can decode to anything, and must not silence what follows.
    constexpr float absurd = 32;

    for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
        float& left = samples[index];
        float& right = samples[index + 1];
        if (!(std::abs(left) + std::abs(right) < absurd))
            left = right = 0;
        level_ = std::max(std::max(level_ * release, 1.f), std::max(std::abs(left), std::abs(right)));
        left /= level_;
        right /= level_;
    }
}

} // namespace kestrin
