/*
 * Puts registered display objects at their anchors whenever the stage signals a resize, either at
 * once or with a tween. Adding an item emits that same signal, so a new item is placed by the same
 * path as a window change, and the others are placed again with it. Entries hold their objects
 * weakly and don't keep them alive.
 */
#include "utils/StageManager.hpp"

#include "framework/Anchor.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace kestrin {

StageManager::StageManager(Stage& stage, std::string mode, double easeTime, EaseFunction easeFunction)
    : stage_(stage), resizeStyle_(std::move(mode)), easeTime_(easeTime), easeFunction_(std::move(easeFunction)) {
    stage_.resized.connect(this, &StageManager::onResize);
}

void StageManager::addItem(DisplayObject& item, std::string mode, double x, double y, double width, double height) {
    items_.push_back({share(&item), std::move(mode), x, y, width, height});
    init();
}

void StageManager::removeItem(const DisplayObject& item) {
    std::erase_if(items_, [&](const AnchorEntry& entry) { return entry.item.lock().get() == &item; });
}

void StageManager::init() {
    stage_.resized.emit();
}

void StageManager::onResize() {
    // place uses the locked pointer without a check, so expired entries have to go first.
    std::erase_if(items_, [](const AnchorEntry& entry) { return entry.item.expired(); });
    for (const auto& entry : items_)
        place(entry);
    resized.emit({});
}

void StageManager::place(const AnchorEntry& entry) {
    const auto item = entry.item.lock();
    const auto corner =
        anchoredPosition(entry.mode, {stage_.stageWidth(), stage_.stageHeight()}, {item->width(), item->height()});
    if (!corner)
        return;
    // The entry's x and y shift the anchored corner: corner (700, 400) with x -10 and y 5 gives
    // (690, 405).
    const Point position = *corner + Point{entry.x, entry.y};
    if (resizeStyle_ == "instant")
        item->setPosition(position);
    else if (resizeStyle_ == "easing")
        tweens().to(*item, easeTime_, {{"x", position.x}, {"y", position.y}}, {.ease = easeFunction_});
}

} // namespace kestrin
