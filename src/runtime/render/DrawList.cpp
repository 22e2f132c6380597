/*
 * Works out which parts of the target each source has to paint, then paints them. `open_` holds
 * what no opaque source covers yet: `add` records a step for each open rectangle that a source
 * meets, and `cover` then cuts opaque sources out. Sources must therefore be added from the front.
 * `paintBackground` has to run before `paint`, since blending needs the pixels underneath.
 */
#include "runtime/render/DrawList.hpp"

#include <algorithm>

namespace kestrin {

DrawList::DrawList(std::span<const PixelRect> areas) : open_(areas.begin(), areas.end()) {
    for (const PixelRect& area : areas)
        extent_ = extent_.united(area);
}

DrawList DrawList::seeingThrough(std::span<const PixelRect> areas) {
    DrawList list(areas);
    list.isSeeingThrough_ = true;
    return list;
}

bool DrawList::needs(const PixelRect& area) const {
    return !area.isEmpty() && std::ranges::any_of(open_, [&](const PixelRect& open) { return overlap(open, area); });
}

void DrawList::add(const PixelSource& source, const PixelRect& part, bool isOpaque, const Placing& placing) {
    if (part.isEmpty() || isSeeingThrough_)
        return;
    const PixelRect area = part.translated(placing.x, placing.y);
    // Whatever lets the target show through, or depends on it as inverting does, must leave the
    // area open for sources behind it.
    const bool isCopy = isOpaque && placing.opacity == 255 && placing.blendMode == BlendMode::Normal;
    for (const PixelRect& open : open_) {
        if (overlap(open, area))
            steps_.push_back({source.translated(placing.x, placing.y), open.intersected(area), placing, isCopy});
    }
    if (isCopy)
        cover(area);
}

void DrawList::paintBackground(const PixelTarget& target, std::uint32_t pixel) const {
    for (const PixelRect& open : open_)
        fill(target, open, pixel);
}

void DrawList::paint(const PixelTarget& target) const {
    // A copy is the last step added for its pixels, so in reverse it comes first and hides the
    // target's old contents.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        if (step->isCopy)
            copy(target, step->source, step->area);
        else if (step->placing.blendMode == BlendMode::Invert)
            invert(target, step->source, step->area, step->placing.opacity);
        else
            blend(target, step->source, step->area, step->placing.opacity);
    }
}

void DrawList::cover(const PixelRect& area) {
    // Going backwards, a freed slot is refilled from the end with a rectangle already checked or a
    // new remainder, neither of which needs another look.
    for (std::size_t index = open_.size(); index-- > 0;) {
        const PixelRect open = open_[index];
        if (!overlap(open, area))
            continue;
        open_[index] = open_.back();
        open_.pop_back();
        const PixelRect hole = open.intersected(area);
        // Cutting 40 by 50 at (20, 30) out of 100 by 100 leaves 100 by 30 above, 100 by 20 below,
        // 20 by 50 on the left and 40 by 50 on the right.
        const PixelRect around[] = {{open.x, open.y, open.width, hole.y - open.y},
                                    {open.x, hole.bottom(), open.width, open.bottom() - hole.bottom()},
                                    {open.x, hole.y, hole.x - open.x, hole.height},
                                    {hole.right(), hole.y, open.right() - hole.right(), hole.height}};
        std::ranges::remove_copy_if(around, std::back_inserter(open_), &PixelRect::isEmpty);
    }
}

} // namespace kestrin
