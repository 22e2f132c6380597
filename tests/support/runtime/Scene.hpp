/*
 * Gives display tests a stage of 400 by 300 and reads colours from freshly rendered frames.
 */
#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Clip.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/Renderer.hpp"

#include <gmock/gmock.h>

namespace kestrin {

// GoogleTest finds this by its name and prints a failed area as, say, "20x10 at 5,7".
inline void PrintTo(const PixelRect& area, std::ostream* out) {
    *out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

/// A black stage with its renderer.
class Scene : public testing::Test {
protected:
    static std::shared_ptr<Shape> addBox(Container& parent, const Rect& box, Color color) {
        auto shape = parent.addNew<Shape>();
        shape->graphics().beginFill(color);
        shape->graphics().drawRect({0, 0, box.width, box.height});
        shape->setPosition({box.x, box.y});
        return shape;
    }

    // Renders first, so that changes since the last look are included, and drops the alpha bits to
    // allow comparison with 0xRRGGBB.
    Color colorAt(int x, int y) {
        renderer.render();
        return renderer.frame().pixel(x, y) & 0xFFFFFF;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    // Declared after the stage it refers to, and therefore destroyed before it.
    Renderer renderer{*stage};
};

} // namespace kestrin
