/*
 * Adds a drawing and numbered frames to a container. Frames work through a list of spans that name
 * children and their first and last frame: a change of frame sets isInFrame_ on those children,
 * and measuring then skips the ones that are out. The drawing is made on first request, and until
 * then the measuring, painting and hit methods answer without one. The spans hold plain pointers,
 * so they depend on onChildRemoved to drop a child that leaves.
 */
#include "runtime/display/Clip.hpp"

#include "runtime/display/Graphics.hpp"

#include <algorithm>

namespace kestrin {

Clip::Clip() = default;
Clip::~Clip() = default;

Graphics& Clip::graphics() {
    if (!graphics_)
        graphics_ = std::make_unique<Graphics>(*this);
    return *graphics_;
}

void Clip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    // The new frame is stored before showFrame reads it. Going to the current frame again changes
    // nothing and invalidates nothing.
    if (std::exchange(currentFrame_, frame) != frame)
        showFrame();
}

bool Clip::gotoAndStop(std::string_view label) {
    // When two frames carry the same label, the one labelled first is found.
    const auto found = std::ranges::find_if(labels_, [&](const auto& entry) { return entry.first == label; });
    if (found == labels_.end())
        return false;
    gotoAndStop(found->second);
    return true;
}

void Clip::addChildToFrames(std::shared_ptr<DisplayObject> child, int first, int last) {
    totalFrames_ = std::max(totalFrames_, last);
    addChild(child);
    // addChild refuses null and ancestors, and handlers that it calls may already have moved the
    // child elsewhere. A span for such a child would never be erased by onChildRemoved.
    if (!child || child->parent() != this)
        return;
    spans_.push_back({child.get(), first, last});
    child->isInFrame_ = first <= currentFrame_ && currentFrame_ <= last;
    // addChild counted the child as shown, so the extent may hold an area that the current frame
    // leaves out.
    invalidateBounds();
}

void Clip::labelFrame(int frame, std::string label) {
    totalFrames_ = std::max(totalFrames_, frame);
    labels_.emplace_back(std::move(label), frame);
}

std::optional<Value> Clip::getField(std::string_view field) const {
    if (field == "currentFrame")
        return currentFrame_;
    if (field == "totalFrames")
        return totalFrames_;
    if (field == "enabled")
        return enabled;
    return Container::getField(field);
}

void Clip::setField(std::string_view field, const Value& value) {
    // The value passes through the clamp of gotoAndStop: 0 goes to frame 1. Writing totalFrames is
    // silently ignored.
    if (field == "currentFrame")
        gotoAndStop(roundToInt(value.toNumber()));
    else if (field == "enabled")
        enabled = value.toBool();
    else if (field != "totalFrames")
        Container::setField(field, value);
}

Rect Clip::contentBounds() const {
    return graphics_ ? graphics_->bounds() : Rect{};
}

Rect Clip::inkBounds() const {
    return graphics_ ? graphics_->inkBounds() : Container::inkBounds();
}

Rect Clip::inkWithin(const Rect& area) const {
    return graphics_ ? graphics_->inkWithin(area) : Container::inkWithin(area);
}

void Clip::paintContent(Canvas& canvas) const {
    if (graphics_)
        graphics_->paint(canvas);
}

bool Clip::changesAlongRows() const {
    return graphics_ && graphics_->changesAlongRows();
}

bool Clip::hitsContent(Point local) const {
    return graphics_ && graphics_->covers(local);
}

std::vector<Rect> Clip::takeChangedAreas() {
    std::vector<Rect> areas = Container::takeChangedAreas();
    if (graphics_)
        std::ranges::copy(graphics_->takeChangedAreas(), std::back_inserter(areas));
    return areas;
}

// Runs while the child is still in the list. The flag goes back to true because the next parent
// may know nothing of frames and would leave the child unmeasured.
void Clip::onChildRemoved(DisplayObject& child) {
    std::erase_if(spans_, [&](const FrameSpan& span) { return span.child == &child; });
    child.isInFrame_ = true;
}

void Clip::showFrame() {
    for (const FrameSpan& span : spans_)
        span.child->isInFrame_ = span.first <= currentFrame_ && currentFrame_ <= span.last;
    // Extents count only children in the frame, so this clip and its ancestors must be measured
    // again.
    invalidateBounds();
}

} // namespace kestrin
