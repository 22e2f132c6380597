#include "runtime/render/Snapshot.hpp"

#include "runtime/render/RenderNode.hpp"

namespace kestrin {

PixelRect paintSnapshot(const PixelTarget& target, const DisplayObject& object, const Matrix& placement) {
    RenderPass pass{.root = &object, .takesChanges = false};
    // A pass that takes no changes only reads the object.
    RenderNode node(const_cast<DisplayObject&>(object));
    const Rect window = object.scrollRect().value_or(Rect{});
    std::vector<PixelRect> unusedDamage;
    node.update(Matrix::translation(-window.x, -window.y).then(placement), 1, pass, unusedDamage);

    // Band by band, so that the caches of a large picture with many filters never exist all at once.
    constexpr int bandHeight = 128;
    const PixelRect area = node.boundsInParent().intersected(target.area);
    for (int y = area.y; y < area.bottom(); y += bandHeight) {
        const PixelRect band = area.intersected({area.x, y, area.width, bandHeight});
        DrawList list({&band, 1});
        node.addTo(list, band, {}, pass);
        list.paint(target);
        node.finishPass(pass);
    }
    return area;
}

} // namespace kestrin
