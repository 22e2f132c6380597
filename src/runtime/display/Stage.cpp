/*
 * Holds the window's size and quality, and turns questions about a stage point into searches by a
 * short-lived `HitTest`.
 */
#include "runtime/display/Stage.hpp"

#include "runtime/display/HitTest.hpp"

namespace kestrin {

Stage::Stage(int width, int height) : width_(width), height_(height) {}

Stage::~Stage() = default;

void Stage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // Sent last, so that listeners already read the new size.
    resized.emit();
}

void Stage::setQuality(Quality quality) {
    quality_ = quality;
}

std::vector<DisplayObject*> Stage::objectsUnderPoint(Point stagePoint) const {
    return HitTest(stagePoint).objectsIn(*this);
}

DisplayObject* Stage::pointerTargetAt(Point stagePoint) {
    DisplayObject* target = HitTest(stagePoint).targetIn(*this);
    return target ? target : this;
}

} // namespace kestrin
