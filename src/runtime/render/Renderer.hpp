#pragma once

#include "runtime/core/Geometry.hpp"

#include <memory>
#include <vector>

namespace kestrin {

class Bitmap;
class Stage;

/// Keeps a picture of the stage up to date by repainting only what has changed.
class Renderer {
public:
    explicit Renderer(Stage& stage);
    ~Renderer();

    /// Whether anything has been touched since the last render.
    bool hasWork() const;
    /// Brings the frame up to date and returns the areas that were repainted: none when nothing changed.
    std::vector<PixelRect> render();
    /// Makes the next render repaint everything.
    void invalidateAll();

    /// Opaque, and as large as the stage was at the last render.
    const Bitmap& frame() const;
};

} // namespace kestrin
