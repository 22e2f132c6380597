/*
 * Answers what the display tree asks about size, ink, hits and repainting by handing each question
 * to the shape's own `Graphics`, with coordinates unchanged.
 */
#include "runtime/display/Shape.hpp"

namespace kestrin {

Shape::Shape() : graphics_(*this) {}

Rect Shape::contentBounds() const {
    return graphics_.bounds();
}

Rect Shape::inkWithin(const Rect& area) const {
    return graphics_.inkWithin(area);
}

void Shape::paintContent(Canvas& canvas) const {
    graphics_.paint(canvas);
}

bool Shape::hitsContent(Point local) const {
    return graphics_.covers(local);
}

std::vector<Rect> Shape::takeChangedAreas() {
    return graphics_.takeChangedAreas();
}

} // namespace kestrin
