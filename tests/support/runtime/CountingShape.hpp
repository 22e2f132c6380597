#pragma once

#include "runtime/display/Shape.hpp"

namespace kestrin {

/// A red disc that counts how often its content is rasterised.
class CountingShape : public Shape {
public:
    CountingShape() {
        graphics().beginFill(0xFF0000);
        graphics().drawCircle({30, 30}, 20);
    }

    void paintContent(Canvas& canvas) const override {
        ++paintCount;
        Shape::paintContent(canvas);
    }

    mutable int paintCount = 0;
};

} // namespace kestrin
