#pragma once

#include <cstdint>

namespace kestrin {

/// A blur by a moving average along each axis. Its cost does not depend on its width.
class BoxBlur {
public:
    /// A width may have a fraction, so that a tweened blur grows smoothly. Absurd values are limited.
    BoxBlur(double widthX, double widthY, int passes);

    /// How many pixels away a pixel can have an effect.
    int reachX() const { return across_.reach() * passes_; }
    int reachY() const { return down_.reach() * passes_; }

    /// Blurs rows of interleaved 8-bit channels in place. Everything around them counts as 0.
    void apply(std::uint8_t* samples, int width, int height, int channels) const;

private:
    struct Box {
        explicit Box(double width);
        int reach() const { return radius + (edgeWeight > 0 ? 1 : 0); }
        std::uint8_t average(std::uint32_t sum, std::uint32_t edges) const;
        void blurRows(std::uint8_t* samples, int width, int height, int channels) const;
        void blurColumns(std::uint8_t* samples, int rowLength, int height) const;

        int radius;
        /// In 2^-24ths: of each sample within the radius, and of the two just beyond it.
        std::uint32_t weight;
        std::uint32_t edgeWeight;
    };

    Box across_;
    Box down_;
    int passes_;
};

} // namespace kestrin
