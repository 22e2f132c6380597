#pragma once

#include "runtime/core/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrin {

class Bitmap;
class SvgSheet;
class XmlElement;

/// A run of a library's plain art, shared by all instances. Each thing about it is worked out when first asked for.
/// Art that cannot be drawn is reported once and shows nothing.
class Drawing {
public:
    Drawing(std::shared_ptr<const SvgSheet> sheet, std::shared_ptr<const XmlElement> art);

    /// No other drawing of this run of the program has the same.
    std::uint64_t serial() const { return serial_; }

    bool hasFilters();
    /// The box around its fills and strokes.
    const Rect& bounds();
    /// The same, with what SVG filters paint beyond it.
    const Rect& inkBounds();
    /// Whether a fill or stroke lies under the point, however transparent.
    bool covers(Point point);

    /// The pixels within `area` of the art as transformed by `placement`.
    std::shared_ptr<Bitmap> rasterise(const Matrix& placement, const PixelRect& area);

private:
    /// Which pixels have paint when an area of the art is squeezed into a small picture.
    struct Coverage {
        Matrix toPixels;
        int width;
        int height;
        std::vector<bool> painted;
    };

    const std::string& excerpt();
    Rect measure();
    Rect findFilterInk();
    Coverage sample(const std::string& markup, const Rect& area, double longSide, unsigned minAlpha);
    void render(const std::string& markup, const Matrix& placement, Bitmap& target);
    void markBroken(const std::string& reason);

    std::shared_ptr<const SvgSheet> sheet_;
    std::shared_ptr<const XmlElement> art_;
    std::uint64_t serial_;
    std::string excerpt_;
    std::optional<bool> hasFilters_;
    std::optional<Rect> bounds_;
    std::optional<Rect> inkBounds_;
    std::optional<Coverage> hitArea_;
    bool isBroken_ = false;
};

} // namespace kestrin
