#pragma once

#include "runtime/display/Container.hpp"

namespace kestrin {

class Graphics;

/// A container with a drawing of its own, below its children, and numbered frames.
///
/// A frame is a choice among the clip's children. Those that belong to other frames keep their state and their place
/// among the children, but are not drawn, measured or hit. By name it adds currentFrame, totalFrames and enabled.
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    Graphics& graphics();

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    /// Frames count from 1; a number out of range is taken as the nearest end.
    void gotoAndStop(int frame);
    /// False, and no change, when no frame has the label.
    bool gotoAndStop(std::string_view label);

    /// Adds a child that belongs to the frames from `first` to `last` only.
    void addChildToFrames(std::shared_ptr<DisplayObject> child, int first, int last);
    void labelFrame(int frame, std::string label);

    /// Called once an asset library has given the clip its art and named children.
    virtual void onDressed() {}

    /// A button that is not enabled shows no hand; what else follows is up to its listeners.
    bool enabled = true;

    std::optional<Value> getField(std::string_view field) const override;
    void setField(std::string_view field, const Value& value) override;
    Rect contentBounds() const override;
    Rect inkBounds() const override;
    Rect inkWithin(const Rect& area) const override;
    bool changesAlongRows() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitsContent(Point local) const override;

protected:
    std::vector<Rect> takeChangedAreas() override;
    void onChildRemoved(DisplayObject& child) override;

private:
    struct FrameSpan {
        DisplayObject* child;
        int first;
        int last;
    };

    void showFrame();

    std::vector<FrameSpan> spans_;
    std::vector<std::pair<std::string, int>> labels_;
    std::unique_ptr<Graphics> graphics_;
    int currentFrame_ = 1;
    int totalFrames_ = 1;
};

} // namespace kestrin
