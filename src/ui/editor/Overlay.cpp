/*
 * Works out where the markers belong for a node and what their rulers say.
 * UPDATE_crosshair_position sends the markers gliding, while followPointer moves the crosshair and
 * measures from their resting places, so its figures hold during the glide. The crosshair is
 * visible from the start and is not hidden with the others.
 */
#include "ui/editor/Overlay.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/Controls.hpp"

#include <algorithm>

namespace kestrin {

namespace {

std::string measure(const char* letter, double value) {
    return std::string(letter) + " " + formatNumber(std::floor(value));
}

} // namespace

// origin_mc and debug_init have no ruler color and hence no rulers, so setTexts must not be called
// on them.
Overlay::Overlay(Container& editor)
    : editor_(editor), origin_mc(editor, {"origin_mc", "debug_origin", 0xFFFF00}),
      size_mc(editor, {"size_mc", "debug_align", 0x00FFFF, "0xCCFFFF"}),
      drag_btn(editor, {"drag_btn", "nubo_drag_btn", 0x990000, "0xFFD5D5"}),
      debug_init(editor, {.name = "debug_init", .libraryID = "debug_init", .blendMode = BlendMode::Invert}),
      pointer_mc(editor, {"pointer_mc", "debug_pointer", 0xFFFFFF, "0xEEEEEE", BlendMode::Invert}) {
    pointer_mc.clip->setVisible(true);
    pointer_mc.clip->mouseEnabled = pointer_mc.clip->mouseChildren = false;
}

void Overlay::followPointer(Point pointer, bool showsSize) {
    // Comes first, because crosshair() and current() read the marker's own position.
    pointer_mc.jumpTo(pointer);
    const Point size = crosshair() - debug_init.restingPosition();
    pointer_mc.setTexts(measure("x", current().x) + (showsSize ? "<br/>" + measure("w", size.x) : ""),
                        measure("y", current().y) + (showsSize ? "<br/>" + measure("h", size.y) : ""));
}

void Overlay::UPDATE_crosshair_position(const NUBO& node) {
    const Rect bounds = node.matrixToParent().bounds(node.localBounds());
    // On an axis where the bounds are under one pixel, the node's own coordinate stands in for
    // their edge.
    const Point corner{bounds.width < 1 ? node.x() : std::floor(bounds.x),
                       bounds.height < 1 ? node.y() : std::floor(bounds.y)};
    const Point localPoint = roundedDown(node.localToGlobal({}));
    // The far corner, seen from the registration point. A node at (100, 50) with its bounds'
    // corner at (90, 50) and a size of 40 by 20 reaches (30, 20).
    const Point reach = corner - node.position() + Point{node.width(), node.height()};

    drag_btn.setTexts(measure("x", corner.x), measure("y", corner.y));
    size_mc.setTexts(measure("w", reach.x), measure("h", reach.y));
    size_mc.showRulers(Marker::glideSeconds);
    size_mc.glideTo(localPoint + reach);
    // Taking the node's position off its stage point gives the zero point of its coordinates. With
    // the node at (100, 50) and its stage point at (300, 200), that is (200, 150), and a crosshair
    // at (310, 220) then reads x 110, y 70.
    origin_mc.glideTo(localPoint - node.position());
    debug_init.glideTo(localPoint);
    drag_btn.glideTo(localPoint + corner - node.position());
}

void Overlay::followMovedNode(const NUBO& node) {
    size_mc.jumpTo(crosshair() + Point{node.width(), node.height()});
}

void Overlay::hideMarkers() {
    for (Marker* marker : {&origin_mc, &size_mc, &drag_btn, &debug_init})
        marker->hide();
}

void Overlay::warn(const std::string& message) {
    const auto label = controls::text("nubo_parent_node", escapeMarkup(message), {14, 10});
    label->_wordWrap = true;
    // Keeps 60 pixels of the stage free up to a width of 520: a stage of 500 gives 440.
    label->_width = std::min(ostrel::stage->stageWidth() - 60, 520.0);
    const auto notice = controls::around(controls::tablet("warning", "0xFFD5D5"), label);
    notice->setPosition(roundedDown({(ostrel::stage->stageWidth() - notice->width()) / 2, 40}));
    notice->mouseEnabled = notice->mouseChildren = false;
    // A notice of the same name goes first, so that warnings do not pile up on each other.
    editor_.removeChild(editor_.childByName(notice->name));
    editor_.addChild(notice);
    tweens().to(*notice, 1, {{"autoAlpha", 0}}, {.delay = 10});
}

} // namespace kestrin
