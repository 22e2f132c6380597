#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/render/RenderPass.hpp"

#include <chrono>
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
    /// Whether a render with nothing touched would still make tiles of what something opaque has kept from view.
    bool isPreparing() const { return isPreparing_; }
    /// Brings the frame up to date and returns the areas that were repainted: none when nothing changed. A render
    /// that has nothing to repaint makes tiles of what is hidden instead, for a limited time.
    std::vector<PixelRect> render();
    /// Makes the next render repaint everything.
    void invalidateAll();
    /// How long a render with nothing to repaint may go on making tiles of what is hidden. However short, it makes
    /// one at least.
    void setPreparingTime(std::chrono::microseconds time) { preparingTime_ = time; }

    /// Opaque, and as large as the stage was at the last render.
    const Bitmap& frame() const;

private:
    bool hasStageChanged() const;
    void adoptStageSettings();
    void paint(const std::vector<PixelRect>& areas);
    void prepare();

    Stage& stage_;
    std::unique_ptr<Bitmap> frame_;
    std::unique_ptr<DamageGrid> damage_;
    /// What has been repainted since the hidden parts of the stage were last prepared.
    std::unique_ptr<DamageGrid> unprepared_;
    bool isPreparing_ = false;
    std::unique_ptr<RenderNode> root_;
    RenderPass pass_;
    Color background_ = 0;
    /// Of a frame in which nothing changed, a share that leaves the frame well within its time.
    std::chrono::microseconds preparingTime_ = std::chrono::milliseconds(4);
    bool isAllInvalid_ = true;
};

} // namespace kestrin
