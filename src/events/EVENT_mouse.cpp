/*
 * Ties a tween type to its mouse event through the shared table of mouse types, in which both
 * directions look it up. A type that the table does not know changes buttonMode only.
 */
#include "events/EVENT_mouse.hpp"

#include "framework/MouseTypes.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/OstrelTweenManager.hpp"

namespace kestrin {

namespace {

// The lookup needs no null check and the cast holds, because this handler is connected only to
// events from that table, and only on a NUBO.
void runTween(MouseEvent& event) {
    OstrelTweenManager::executeTween(findMouseType(&MouseType::event, event.kind)->tweenType,
                                     static_cast<NUBO&>(*event.currentTarget));
}

} // namespace

void EVENT_mouse::ADD_event(NUBO& clip, std::string_view type) {
    clip.buttonMode = true;
    if (const auto* mouse = findMouseType(&MouseType::tweenType, type))
        clip.on(mouse->event).connect(&clip, &runTween);
}

void EVENT_mouse::REMOVE_event(NUBO& clip, std::string_view type) {
    clip.buttonMode = false;
    if (const auto* mouse = findMouseType(&MouseType::tweenType, type))
        clip.on(mouse->event).disconnect(&clip, &runTween);
}

} // namespace kestrin
