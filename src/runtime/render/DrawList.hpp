#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/render/Pixels.hpp"

#include <span>

namespace kestrin {

/// Where and how pixels go on the target.
struct Placing {
    int x = 0;
    int y = 0;
    std::uint32_t opacity = 255;
    BlendMode blendMode = BlendMode::Normal;

    bool operator==(const Placing&) const = default;
};

/// The copying and blending that some areas of a target need. It is gathered from front to back, so that whatever
/// lies behind something opaque is neither visited nor rasterised, and then carried out from back to front.
class DrawList {
public:
    /// The areas must not overlap.
    explicit DrawList(std::span<const PixelRect> areas);
    /// A list that nothing covers and that takes no pixels: walking the tree with it makes the tiles of all that
    /// lies in the areas, seen or not.
    static DrawList seeingThrough(std::span<const PixelRect> areas);

    /// The box around all the areas.
    const PixelRect& extent() const { return extent_; }
    /// Whether anything put there could still be seen.
    bool needs(const PixelRect& area) const;

    /// Puts `part` of the source behind everything so far. The pixels must last until `paint`.
    void add(const PixelSource& source, const PixelRect& part, bool isOpaque, const Placing& placing);

    /// Fills what nothing opaque will cover.
    void paintBackground(const PixelTarget& target, std::uint32_t pixel) const;
    void paint(const PixelTarget& target) const;

private:
    struct Step {
        PixelSource source;
        PixelRect area;
        Placing placing;
        bool isCopy;
    };

    void cover(const PixelRect& area);

    PixelRect extent_;
    std::vector<PixelRect> open_;
    std::vector<Step> steps_;
    bool isSeeingThrough_ = false;
};

} // namespace kestrin
