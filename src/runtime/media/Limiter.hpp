#pragma once

#include <span>

namespace kestrin {

/// Turns a mix down for as long as it would clip, and leaves a quieter one untouched.
class Limiter {
public:
    /// Left and right interleaved.
    void apply(std::span<float> samples);

private:
    /// What the samples are divided by: the recent peak, sinking back to 1.
    float level_ = 1;
};

} // namespace kestrin
