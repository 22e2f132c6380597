#pragma once

#include "runtime/core/Handle.hpp"
#include "runtime/render/Pixels.hpp"

#include <cstdlib>
#include <span>

namespace kestrin {

/// A block of pixels of the renderer's own, transparent at first.
class Raster {
public:
    Raster() = default;
    explicit Raster(const PixelRect& area);

    const PixelRect& area() const { return area_; }
    PixelTarget target() { return {pixels_.get(), area_}; }
    PixelSource source() const { return {pixels_.get(), area_}; }
    std::span<std::uint32_t> pixels() { return {pixels_.get(), pixelCount()}; }
    std::size_t pixelCount() const { return std::size_t(area_.width) * area_.height; }

    /// The smallest area outside which everything is transparent.
    PixelRect inkedArea() const;
    bool isOpaque(const PixelRect& area) const;
    bool repeatsFirstRow(const PixelRect& area) const;
    Raster cropped(const PixelRect& area) const;

private:
    bool isBlank(const PixelRect& area) const;

    PixelRect area_;
    Handle<std::uint32_t, std::free> pixels_;
};

} // namespace kestrin
