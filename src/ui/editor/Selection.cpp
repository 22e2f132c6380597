/*
 * Turns a stage point, or a stored path of child indices, into a node that has an element, and has
 * the editor build its panel on it. Both routes end in one step that keeps only a weak reference
 * to the node. When no node is found, the panel and that reference stay as they were.
 */
#include "ui/editor/Selection.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

namespace kestrin {

namespace {

NUBO* nodeAround(DisplayObject* object) {
    return findUpwards<NUBO>(object, [](const NUBO& component) { return component.xml != nullptr; });
}

} // namespace

bool Selection::pickAt(Point point) {
    const auto objects = ostrel::stage->objectsUnderPoint(point);
    NUBO* outermost = ostrel::rootNubo ? ostrel::rootNubo->slot(0) : nullptr;
    const auto node = share(nodeAround(objects.empty() ? outermost : objects.back()));
    select(node);
    return node != nullptr;
}

void Selection::IDENTIFY_object() {
    select(nodeAtPath());
}

void Selection::reselectLater() {
    // The path is read when the call fires, so a change to it within the half second still counts.
    tweens().delayedCall(0.5, whileAlive([this] { IDENTIFY_object(); }));
}

std::shared_ptr<NUBO> Selection::nodeAtPath() const {
    NUBO* node = ostrel::rootNubo.get();
    // With the path {0, 2, 5} and no slot 5 under {0, 2}, the walk ends on the node at {0, 2}.
    for (const int index : last_nubo_path) {
        if (!node || !node->slot(index))
            break;
        node = node->slot(index);
    }
    return share(node && node->xml ? node : nullptr);
}

void Selection::select(const std::shared_ptr<NUBO>& node) {
    if (!node)
        return;
    temp_nubo = node;
    editor_.BUILD_editor(*node);
}

} // namespace kestrin
