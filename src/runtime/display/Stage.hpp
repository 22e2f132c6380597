#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/display/Container.hpp"
#include "runtime/input/Drag.hpp"
#include "runtime/input/Focus.hpp"

namespace kestrin {

enum class Quality { Low, High };

/// The root of the display tree, as large as the window. Made with std::make_shared like any display object.
class Stage : public Container, public Service<Stage> {
public:
    Stage(int width, int height);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    /// Takes the window's new size and sends `resized`.
    void resize(int width, int height);

    Quality quality() const { return quality_; }
    void setQuality(Quality quality);

    double frameRate = 60;
    Color backgroundColor = 0x000000;
    /// The host follows these two at the end of each frame.
    bool isFullScreen = false;
    bool isCursorVisible = true;

    /// Where the pointer was last seen.
    Point pointer;
    /// Every visible object whose own content covers the point, the topmost last.
    std::vector<DisplayObject*> objectsUnderPoint(Point stagePoint) const;
    /// The object that pointer events at this point go to; the stage itself when nothing takes them. Content whose
    /// container has its input switched off lets the pointer through to what lies below.
    DisplayObject* pointerTargetAt(Point stagePoint);

    /// The object that gets the keys; may be null.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object, bool byTabKey = false);

    /// The object follows the pointer, its position kept within `limits` (in its parent's space), until stopDrag.
    /// With `lockCentre` its origin jumps to the pointer.
    void startDrag(DisplayObject& object, std::optional<Rect> limits = std::nullopt, bool lockCentre = false);
    void stopDrag();
    bool isDragging() const { return drag_.has_value(); }
    /// Sets `pointer`, and takes a dragged object along.
    void movePointer(Point position);
    /// The topmost object under the pointer during the last drag, the dragged one and its descendants aside.
    DisplayObject* dropTarget() const;

    /// The program may emit this itself to force a new layout.
    Signal<> resized;
    /// Once a frame, after the tweens have moved and before painting. The loop cannot sleep while it has subscribers.
    Signal<> enterFrame;
    Signal<> activated;
    Signal<> deactivated;

private:
    Focus focus_;
    std::optional<Drag> drag_;
    std::weak_ptr<DisplayObject> dropTarget_;
    int width_;
    int height_;
    Quality quality_ = Quality::High;
};

} // namespace kestrin
