#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/core/Signal.hpp"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace kestrin {

class DisplayObject;

/// 0xAARRGGBB.
using Argb = std::uint32_t;

/// A rectangle of pixels. Every operation is clipped to it. One may be made on any thread and then handed over.
class Bitmap {
public:
    /// Whether a bitmap of this size may be made; the constructor throws std::length_error for any other.
    static bool isSensibleSize(int width, int height);

    Bitmap(int width, int height, bool transparent = true, Argb fill = 0x00000000);
    ~Bitmap();

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }
    bool isTransparent() const { return transparent_; }
    /// Everything outside this area is fully transparent.
    const PixelRect& inkedArea() const { return inked_; }

    /// Not premultiplied; 0 outside the bitmap.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    void fillRect(const PixelRect& area, Argb color);

    /// Replaces pixels, alpha included, without blending.
    void copyPixels(const Bitmap& source, const PixelRect& from, int toX, int toY);
    /// Moves the picture; the pixels that nothing moves onto stay as they were.
    void scroll(int dx, int dy);

    /// Blends an object's content, children and filters in, placed by `placement`. The object's own matrix, opacity
    /// and visibility are left aside. It need not be on the stage.
    void draw(const DisplayObject& object, const Matrix& placement = {});
    void draw(const Bitmap& source, const Matrix& placement = {}, bool smoothing = true);

    /// Premultiplied pixels, row by row without gaps.
    std::span<const std::uint32_t> pixels() const;
    /// The same for writing; the whole bitmap counts as changed.
    std::span<std::uint32_t> editPixels();

    /// Tells the images that show this bitmap which area to repaint.
    Signal<const PixelRect&> changed;

private:
    std::uint32_t* at(int x, int y) const { return pixels_.get() + std::ptrdiff_t{y} * width_ + x; }
    std::uint32_t toStored(Argb color) const;
    void noteWritten(const PixelRect& area);

    int width_;
    int height_;
    bool transparent_;
    PixelRect inked_;
    Handle<std::uint32_t, std::free> pixels_;
};

/// The smallest area that holds every pixel in which two bitmaps differ: empty when they are alike.
PixelRect differingArea(const Bitmap& one, const Bitmap& other);

} // namespace kestrin
