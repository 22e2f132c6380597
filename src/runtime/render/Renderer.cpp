#include "runtime/render/Renderer.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/DamageGrid.hpp"
#include "runtime/render/RenderNode.hpp"

#include <algorithm>
#include <chrono>

namespace kestrin {

namespace {

/// Every object is compared with every area of a list, so a few neighbouring areas are painted at a time.
constexpr std::size_t areasPerList = 32;

PixelRect rectOf(const Stage& stage) {
    return {0, 0, std::max(toInt(stage.stageWidth()), 1), std::max(toInt(stage.stageHeight()), 1)};
}

} // namespace

Renderer::Renderer(Stage& stage) : stage_(stage), pass_{.root = &stage} {
    adoptStageSettings();
}

Renderer::~Renderer() = default;

bool Renderer::hasWork() const {
    return isAllInvalid_ || RenderNode::isTouched(stage_) || hasStageChanged();
}

std::vector<PixelRect> Renderer::render() {
    if (!hasWork()) {
        if (isPreparing_)
            prepare();
        return {};
    }
    if (hasStageChanged())
        adoptStageSettings();

    std::vector<PixelRect> changes;
    root_->update(stage_.matrixToParent(), stage_.alpha(), pass_, changes);
    if (std::exchange(isAllInvalid_, false))
        changes = {frame_->rect()};
    for (const PixelRect& area : changes)
        damage_->add(area);

    std::vector<PixelRect> areas = damage_->take();
    if (!areas.empty())
        paint(areas);
    else if (isPreparing_)
        prepare();
    return areas;
}

void Renderer::invalidateAll() {
    isAllInvalid_ = true;
}

const Bitmap& Renderer::frame() const {
    return *frame_;
}

bool Renderer::hasStageChanged() const {
    return rectOf(stage_) != frame_->rect() || stage_.backgroundColor != background_ ||
           (stage_.quality() == Quality::High) != pass_.isHighQuality;
}

void Renderer::adoptStageSettings() {
    if (const PixelRect rect = rectOf(stage_); !frame_ || rect != frame_->rect()) {
        frame_ = std::make_unique<Bitmap>(rect.width, rect.height, false);
        damage_ = std::make_unique<DamageGrid>(rect.width, rect.height);
        unprepared_ = std::make_unique<DamageGrid>(rect.width, rect.height);
    }
    const bool isHighQuality = stage_.quality() == Quality::High;
    if (std::exchange(pass_.isHighQuality, isHighQuality) != isHighQuality || !root_)
        root_ = std::make_unique<RenderNode>(stage_);
    background_ = stage_.backgroundColor;
    invalidateAll();
}

void Renderer::paint(const std::vector<PixelRect>& areas) {
    const PixelTarget target{frame_->editPixels().data(), frame_->rect()};
    for (std::size_t first = 0; first < areas.size(); first += areasPerList) {
        DrawList list({&areas[first], std::min(areasPerList, areas.size() - first)});
        root_->addTo(list, list.extent(), {}, pass_);
        list.paintBackground(target, toPixel(background_, 255));
        list.paint(target);
    }
    root_->finishPass(pass_);
    for (const PixelRect& area : areas)
        unprepared_->add(area);
    isPreparing_ = true;
}

/// A painting leaves out what lies behind something opaque, such as a page built behind a curtain. The frames in
/// which nothing changes make its tiles, so that the frame that uncovers it has no more to do than blend.
void Renderer::prepare() {
    const std::vector<PixelRect> areas = unprepared_->take();
    const auto now = std::chrono::steady_clock::now();
    pass_.budget = TileBudget{now + preparingTime_, now + preparingTime_ / 4};
    for (std::size_t first = 0; first < areas.size(); first += areasPerList) {
        auto list = DrawList::seeingThrough({&areas[first], std::min(areasPerList, areas.size() - first)});
        root_->addTo(list, list.extent(), {}, pass_);
    }
    isPreparing_ = pass_.budget->isSpent;
    pass_.budget.reset();
    root_->finishPass(pass_);
    if (!isPreparing_)
        return;
    // The tiles already made cost only a look-up the next time.
    for (const PixelRect& area : areas)
        unprepared_->add(area);
}

} // namespace kestrin
