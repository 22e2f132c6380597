/*
 * Combines boxes, fits them to whole pixels, and composes, inverts and applies affine matrices.
 * Rect and PixelRect share the two templates, which work on edges and turn them back into sizes.
 * The functions keep no state and return new values.
 */
#include "runtime/core/Geometry.hpp"

#include "runtime/core/Number.hpp"

#include <algorithm>

namespace kestrin {

namespace {

template <class Box>
Box unionOf(const Box& one, const Box& other) {
    // An empty box must not stretch the result towards its position; if both are empty, `one`
    // comes back as it is.
    if (one.isEmpty() || other.isEmpty())
        return other.isEmpty() ? one : other;
    const auto left = std::min(one.x, other.x);
    const auto top = std::min(one.y, other.y);
    return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

template <class Box>
Box intersectionOf(const Box& one, const Box& other) {
    const auto left = std::max(one.x, other.x);
    const auto top = std::max(one.y, other.y);
    const Box box{left, top, std::min(one.right(), other.right()) - left, std::min(one.bottom(), other.bottom()) - top};
    // Boxes that do not meet give a negative size: spans 0 to 10 and 20 to 30 make left 20 and
    // width -10. They all become the same zero box.
    return box.isEmpty() ? Box{} : box;
}

int toPixel(double coordinate) {
    // Edges stay within 4194304 either way, so a width is at most 8388608.
    constexpr int limit = 1 << 22;
    return std::clamp(toInt(coordinate), -limit, limit);
}

} // namespace

Rect Rect::united(const Rect& other) const {
    return unionOf(*this, other);
}

Rect Rect::intersected(const Rect& other) const {
    return intersectionOf(*this, other);
}

PixelRect PixelRect::around(const Rect& rect) {
    // An edge can be not-a-number although the size is positive, as when x is minus infinity and
    // the width infinite.
    if (rect.isEmpty() || std::isnan(rect.right()) || std::isnan(rect.bottom()))
        return {};
    const int left = toPixel(std::floor(rect.x));
    const int top = toPixel(std::floor(rect.y));
    // Sizes come from the rounded edges: x 1.2 and width 2.5 cover 1 to 4, so the width is 3.
    return {left, top, toPixel(std::ceil(rect.right())) - left, toPixel(std::ceil(rect.bottom())) - top};
}

PixelRect PixelRect::united(const PixelRect& other) const {
    return unionOf(*this, other);
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return intersectionOf(*this, other);
}

Matrix Matrix::rotation(double radians) {
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.apply({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Also refuses determinants that are subnormal, infinite or not-a-number, since dividing by
    // them gives useless entries. For a scaling by 2 and 4 with tx 6, the determinant is 8 and the
    // inverse has a 0.5, d 0.25 and tx -3.
    if (!std::isnormal(determinant) || !std::isfinite(tx + ty))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Rect Matrix::bounds(const Rect& rect) const {
    // Sizes come from the sides rather than from opposite corners, so that moving an object never changes its size.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    const Point corner = apply({rect.x, rect.y});
    // Sides that point left or up pull the corner with them. With a 0, b 1, c -1, d 0, a 10 by 20
    // box at the origin has `down` at (-20, 0), giving x -20, width 20 and height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace kestrin
