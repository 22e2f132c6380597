#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/render/RenderPass.hpp"

#include <memory>
#include <vector>

namespace kestrin {

class Bitmap;
class DamageGrid;
class RenderNode;
class Stage;

/// Keeps a picture of the stage up to date by repainting only what has changed. A stage has one at most.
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

private:
    bool hasStageChanged() const;
    void adoptStageSettings();
    void paint(const std::vector<PixelRect>& areas);

    Stage& stage_;
    std::unique_ptr<Bitmap> frame_;
    std::unique_ptr<DamageGrid> damage_;
    std::unique_ptr<RenderNode> root_;
    RenderPass pass_;
    Color background_ = 0;
    bool isAllInvalid_ = true;
};

} // namespace kestrin
