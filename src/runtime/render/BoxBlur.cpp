/*
 * Replaces each sample with a mean of the samples around it, first along rows and then along
 * columns, in up to three passes. The constructor turns both widths into fixed-point weights that
 * `apply` only reads. Each direction reads from a zero-padded copy and writes to the caller's
 * samples, keeping a running sum that moves on by one step per sample.
 */
#include "runtime/render/BoxBlur.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrin {

namespace {

constexpr double maxWidth = 255;
/// Three boxes are as good as a bell curve.
constexpr int maxPasses = 3;
// The largest total, 255 times 2^24 plus the rounding half, still fits in 32 bits; one more bit
// would overflow.
constexpr int weightBits = 24;

} // namespace

BoxBlur::Box::Box(double width) {
    // Not-a-number fails the comparison and gives 1, which has no reach, so `apply` skips that
    // axis.
    width = width > 1 ? std::min(width, maxWidth) : 1;
    const double half = (width - 1) / 2;
    radius = static_cast<int>(half);
    weight = static_cast<std::uint32_t>((1 << weightBits) / width);
    // A width of 4 gives half 1.5 and radius 1: three samples weigh 1/4 each and the two beyond
    // them 1/8 each, 1 in total.
    edgeWeight = static_cast<std::uint32_t>(weight * (half - radius));
}

inline std::uint8_t BoxBlur::Box::average(std::uint32_t sum, std::uint32_t edges) const {
    return static_cast<std::uint8_t>((sum * weight + edges * edgeWeight + (1 << (weightBits - 1))) >> weightBits);
}

void BoxBlur::Box::blurRows(std::uint8_t* samples, int width, int height, int channels) const {
    // A copy, which the compiler knows that writing bytes cannot change.
    const Box box = *this;
    const int rowLength = width * channels;
    const int margin = (radius + 1) * channels;
    std::vector<std::uint8_t> padded(rowLength + 2 * margin);
    std::uint8_t* const read = padded.data() + margin;
    const std::vector<std::uint8_t> nothing(rowLength);
    for (std::uint8_t* row = samples; row < samples + rowLength * height; row += rowLength) {
        // Most rows around a thin line or a row of dots are empty.
        if (std::equal(row, row + rowLength, nothing.begin()))
            continue;
        std::copy_n(row, rowLength, read);
        for (int channel = 0; channel < channels; ++channel) {
            std::uint32_t sum = 0;
            // The first window reaches `radius` samples ahead; what lies before it is padding and
            // adds nothing.
            for (int index = channel; index < margin; index += channels)
                sum += read[index];
            for (int index = channel; index < rowLength; index += channels) {
                const std::uint32_t entering = read[index + margin];
                row[index] = box.average(sum, read[index - margin] + entering);
                // With radius 1 at sample 5, sample 7 enters and sample 4 leaves, ready for sample
                // 6.
                sum += entering - read[index - margin + channels];
            }
        }
    }
}

void BoxBlur::Box::blurColumns(std::uint8_t* samples, int rowLength, int height) const {
    const Box box = *this;
    const int margin = (radius + 1) * rowLength;
    std::vector<std::uint8_t> padded(rowLength * height + 2 * margin);
    std::uint8_t* const read = padded.data() + margin;
    std::copy_n(samples, rowLength * height, read);

    std::vector<std::uint32_t> columnSums(rowLength);
    std::uint32_t* const sums = columnSums.data();
    for (int start = 0; start < margin; start += rowLength)
        std::transform(sums, sums + rowLength, read + start, sums, std::plus());
    for (int start = 0; start < rowLength * height; start += rowLength) {
        const std::uint8_t* const above = read + start - margin;
        const std::uint8_t* const below = read + start + margin;
        for (int x = 0; x < rowLength; ++x) {
            samples[start + x] = box.average(sums[x], above[x] + below[x]);
            // The difference may be negative; unsigned arithmetic wraps and still leaves the right
            // sum.
            sums[x] += below[x] - above[x + rowLength];
        }
    }
}

BoxBlur::BoxBlur(double widthX, double widthY, int passes)
    : across_(widthX), down_(widthY), passes_(std::clamp(passes, 0, maxPasses)) {}

void BoxBlur::apply(std::uint8_t* samples, int width, int height, int channels) const {
    for (int pass = 0; pass < passes_; ++pass) {
        if (across_.reach() > 0)
            across_.blurRows(samples, width, height, channels);
        if (down_.reach() > 0)
            down_.blurColumns(samples, width * channels, height);
    }
}

} // namespace kestrin
