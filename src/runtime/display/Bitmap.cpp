#include "runtime/display/Bitmap.hpp"

#include "runtime/render/Cairo.hpp"
#include "runtime/render/Canvas.hpp"
#include "runtime/render/Snapshot.hpp"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace kestrin {

namespace {

constexpr Argb opaqueBlack = 0xFF000000;

} // namespace

bool Bitmap::isSensibleSize(int width, int height) {
    constexpr int maxSide = 16384;
    constexpr int maxPixels = 64 << 20;
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

Bitmap::Bitmap(int width, int height, bool transparent, Argb fill)
    : width_(width), height_(height), transparent_(transparent) {
    if (!isSensibleSize(width, height))
        throw std::length_error("a bitmap cannot measure " + std::to_string(width) + " by " + std::to_string(height));
    // Unlike a vector, calloc leaves fresh pages alone: a large bitmap takes memory only where it is written.
    pixels_.reset(static_cast<std::uint32_t*>(std::calloc(std::size_t(width) * height, sizeof(std::uint32_t))));
    if (!pixels_)
        throw std::bad_alloc();
    fillRect(rect(), fill);
}

Bitmap::~Bitmap() = default;

Argb Bitmap::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? unpremultiply(*at(x, y)) : 0;
}

void Bitmap::setPixel(int x, int y, Argb color) {
    fillRect({x, y, 1, 1}, color);
}

void Bitmap::fillRect(const PixelRect& area, Argb color) {
    const std::uint32_t stored = toStored(color);
    const PixelRect filled = PixelRect::around(area.toRect()).intersected(stored == 0 ? inked_ : rect());
    if (filled.isEmpty())
        return;
    fill({pixels_.get(), rect()}, filled, stored);
    noteWritten(filled);
    if (stored == 0 && filled == inked_)
        inked_ = {};
}

void Bitmap::copyPixels(const Bitmap& source, const PixelRect& from, int toX, int toY) {
    const double shiftX = double(toX) - from.x;
    const double shiftY = double(toY) - from.y;
    const Rect available = from.toRect().intersected(source.rect().toRect());
    const PixelRect to = PixelRect::around(Matrix::translation(shiftX, shiftY).bounds(available)).intersected(rect());
    if (to.isEmpty())
        return;

    bool isChanged = false;
    for (int row = 0; row < to.height; ++row) {
        // Within one bitmap, no row may be overwritten before it has been read.
        const int y = shiftY > 0 ? to.bottom() - 1 - row : to.y + row;
        const std::uint32_t* read = source.at(toInt(to.x - shiftX), toInt(y - shiftY));
        std::uint32_t* write = at(to.x, y);
        if (std::equal(read, read + to.width, write))
            continue;
        isChanged = true;
        std::memmove(write, read, to.width * sizeof *write);
        if (source.transparent_ && !transparent_)
            std::for_each_n(write, to.width, [](std::uint32_t& value) { value |= opaqueBlack; });
    }
    if (isChanged)
        noteWritten(to);
}

void Bitmap::scroll(int dx, int dy) {
    copyPixels(*this, rect(), dx, dy);
}

void Bitmap::draw(const DisplayObject& object, const Matrix& placement) {
    const PixelRect area = paintSnapshot({pixels_.get(), rect()}, object, placement);
    if (!area.isEmpty())
        noteWritten(area);
}

void Bitmap::draw(const Bitmap& source, const Matrix& placement, bool smoothing) {
    const PixelRect area = PixelRect::around(placement.bounds(source.rect().toRect())).intersected(rect());
    if (area.isEmpty() || !placement.inverted())
        return;
    const CairoContext context = makeContext({pixels_.get(), rect()}, placement);
    Canvas(context.get(), true).drawBitmap(source, smoothing);
    noteWritten(area);
}

std::span<const std::uint32_t> Bitmap::pixels() const {
    return {pixels_.get(), std::size_t(width_) * height_};
}

std::span<std::uint32_t> Bitmap::editPixels() {
    noteWritten(rect());
    return {pixels_.get(), std::size_t(width_) * height_};
}

std::uint32_t Bitmap::toStored(Argb color) const {
    return transparent_ ? premultiply(color) : color | opaqueBlack;
}

void Bitmap::noteWritten(const PixelRect& area) {
    inked_ = inked_.united(area);
    changed.emit(area);
}

PixelRect differingArea(const Bitmap& one, const Bitmap& other) {
    if (one.rect() != other.rect())
        return one.rect().united(other.rect());
    const auto width = static_cast<std::size_t>(one.width());
    PixelRect area;
    for (int y = 0; y < one.height(); ++y) {
        const auto row = one.pixels().subspan(y * width, width);
        const auto otherRow = other.pixels().subspan(y * width, width);
        const auto first = std::ranges::mismatch(row, otherRow).in1 - row.begin();
        if (first == std::ssize(row))
            continue;
        const auto end =
            row.rend() - std::ranges::mismatch(row | std::views::reverse, otherRow | std::views::reverse).in1;
        area = area.united({static_cast<int>(first), y, static_cast<int>(end - first), 1});
    }
    return area;
}

} // namespace kestrin
