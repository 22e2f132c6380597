/*
 * Turns a flat row of child components into a tree by their depth, and shows or hides branches by
 * adding and removing children. The order of the display children is the order of the stack, which
 * `planStack` reads from top to bottom. `open` and `close` change only the display list and the
 * states, so a caller has to run `BUILD_accordion` afterwards to move the items into place.
 * Positions are planned in `endY`, apart from the current y of a clip that may still be moving.
 */
#include "ui/editor/EDITOR_ACCORDION.hpp"

#include "events/EVENT_mouse.hpp"
#include "framework/ostrel.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/core/IndexStep.hpp"
#include "ui/core/Placement.hpp"

#include <algorithm>

namespace kestrin {

namespace {

constexpr double moveSeconds = 0.5;

double numberOf(const NUBO& item, std::string_view field) {
    return item.getField(field).value_or(0).toNumber();
}

bool isOpen(const NUBO& item) {
    return numberOf(item, "state") != 0;
}

} // namespace

EDITOR_ACCORDION::EDITOR_ACCORDION() {
    declareChildProperty("accordion_depth", 0);
    declareChildProperty("state", 0);
    declareChildProperty("spacing", 0);
    declareField("isAllOpen", isAllOpen);
    declareField("current_target_id", current_target_id);
}

void EDITOR_ACCORDION::initNubo() {
    // Keeps the accordion alive through the callbacks below. One of them might dispose it, hence
    // the check before the base class starts.
    const auto self = share(this);
    if (const auto first =
            share(current_target_id.empty() ? nullptr : slot(slotNumber(parseNumber(current_target_id))))) {
        current_target = first;
        first->tweenNubo("ROLL_OVER");
        first->tweenNubo("CLICK_ON");
    }
    adoptItems();
    BUILD_accordion(true);
    if (!isDisposed())
        NUBO::initNubo();
}

void EDITOR_ACCORDION::adoptItems() {
    items_.clear();
    std::map<int, Item*> lastAtDepth;
    for (NUBO* clip : placedChildren(*this)) {
        hookMouse(*clip);
        for (const char* field : {"state", "spacing"})
            clip->setField(field, numberOf(*clip, field));

        const int depth = std::max(toInt(numberOf(*clip, "accordion_depth")), 0);
        // Depths 0, 1, 1, 0, 1 make the second and third items belong to the first, and the fifth
        // to the fourth. Depth 0 looks up key -1, for which the map supplies null, so such an item
        // has no owner.
        Item* owner = lastAtDepth[depth - 1];
        Item& item = items_.emplace_back(Item{share(clip), owner});
        lastAtDepth[depth] = &item;
        if (!owner)
            continue;
        item.submenu_id = static_cast<int>(owner->submenu.size());
        owner->submenu.push_back(&item);
        // `takeOff` also sets the item's own state to 0. Deeper items that follow therefore find a
        // closed owner and come off as well, even if their owner was marked as open.
        if (!isOpen(*owner->clip))
            takeOff(item);
    }
}

// The item's own roll-over and roll-out handlers go, because `onItemMouse` decides when those
// tweens play.
void EDITOR_ACCORDION::hookMouse(NUBO& clip) {
    for (const char* type : {"ROLL_OVER", "ROLL_OUT"}) {
        EVENT_mouse::REMOVE_event(clip, type);
        ostrel::removeMouseEventFromNubo(clip, type);
    }
    clip.buttonMode = true;
    for (const Mouse kind : {Mouse::RollOver, Mouse::RollOut, Mouse::Click})
        clip.on(kind).connect(this, &EDITOR_ACCORDION::onItemMouse);
}

void EDITOR_ACCORDION::onItemMouse(MouseEvent& event) {
    auto& clip = static_cast<NUBO&>(*event.currentTarget);
    if (event.kind == Mouse::RollOver)
        clip.tweenNubo("ROLL_OVER");
    else if (event.kind == Mouse::RollOut && &clip != current_target.lock().get())
        clip.tweenNubo("ROLL_OUT");
    else if (event.kind == Mouse::Click && !isEditorInput(event))
        TOGGLE_state(clip);
}

void EDITOR_ACCORDION::handlerNubo(DispatchMessage& message) {
    if (message.action == "TOGGLE_ALL_OPEN")
        toggleAll();
}

void EDITOR_ACCORDION::refreshNubo(bool, int) {
    // One edited item may change what all the later ones belong to.
    NUBO::refreshNubo();
}

bool EDITOR_ACCORDION::onEventBubbled(const ChangeNotice& notice) {
    // A change inside an item may alter its height, so the stack is closed up at once instead of
    // gliding.
    if (isReady)
        resizeAccordion();
    return NUBO::onEventBubbled(notice);
}

void EDITOR_ACCORDION::TOGGLE_state(NUBO& clip) {
    Item* item = itemOf(clip);
    if (!item || isDisposed())
        return;
    const auto self = share(this);
    if (isOpen(clip)) {
        clip.tweenNubo("CLICK_OFF");
        close(*item);
    } else {
        open(*item);
    }
    if (const auto previous = current_target.lock())
        previous->tweenNubo("ROLL_OUT");
    current_target = item->clip;
    BUILD_accordion();
}

void EDITOR_ACCORDION::toggleAll() {
    const auto self = share(this);
    isAllOpen = !isAllOpen;
    // Owners come before their subitems here. That matters for opening, since `open` looks up the
    // place of an item that must already be on the display.
    for (Item& item : items_) {
        if (isAllOpen && !isOpen(*item.clip)) {
            open(item);
        } else if (!isAllOpen && !item.parentmenu) {
            // Closing the items at depth 0 is enough, as `close` and `takeOff` call each other
            // down the whole branch.
            close(item);
            item.clip->tweenNubo("CLICK_OFF");
        }
    }
    BUILD_accordion(true);
}

void EDITOR_ACCORDION::open(Item& item) {
    // The subitems go in right behind their owner: one at index 2 gets its two subitems at 3 and
    // 4, and what followed moves down.
    int index = childIndex(item.clip.get());
    for (const Item* sub : item.submenu)
        addChildAt(sub->clip, ++index);
    item.clip->setField("state", 1);
    item.clip->tweenNubo("CLICK_ON");
}

// Since the whole branch is closed, opening the item again shows its direct subitems but nothing
// deeper.
void EDITOR_ACCORDION::close(Item& item) {
    for (Item* sub : item.submenu)
        takeOff(*sub);
    item.clip->setField("state", 0);
}

void EDITOR_ACCORDION::takeOff(Item& item) {
    removeChild(item.clip.get());
    // A fade that is still to come would show it again.
    kestrin::tweens().killTweensOf(*item.clip);
    // Alpha 0 is also the mark by which `BUILD_accordion` knows an item that has to fade in.
    item.clip->setAutoAlpha(0);
    close(item);
}

void EDITOR_ACCORDION::BUILD_accordion(bool instant) {
    TweenEngine& engine = kestrin::tweens();
    const std::vector<Item*> stack = planStack();
    // Starts at 1 because the top item is the anchor: it keeps its y, and the others are stacked
    // below it.
    for (std::size_t index = 1; index < stack.size(); ++index) {
        const Item& item = *stack[index];
        // An item that waits for its delayed fade still has alpha 0. The second test keeps another
        // call from starting that fade anew.
        if (item.clip->alpha() == 0 && !engine.isTweening(*item.clip))
            fadeIn(item, *stack[index - 1]->clip, instant);
        // New items glide too, in case the one above them is still on its way.
        engine.to(*item.clip, instant ? 0 : moveSeconds, {{"y", item.endY}},
                  {.owner = this, .onUpdate = [this] { notify(); }});
    }
    notify();
}

void EDITOR_ACCORDION::fadeIn(const Item& item, const NUBO& previous, bool instant) {
    item.clip->setY(previous.y() + previous.height() + numberOf(*item.clip, "spacing"));
    // Subitems appear one after the other within `moveSeconds`: four of them start after 0, 0.125,
    // 0.25 and 0.375 seconds.
    const double delay = item.parentmenu ? moveSeconds / item.parentmenu->submenu.size() * item.submenu_id : 0;
    kestrin::tweens().to(*item.clip, instant ? 0 : moveSeconds, {{"autoAlpha", 1}},
                         {.delay = instant ? 0 : delay, .owner = this, .onComplete = [this] { notify(); }});
}

void EDITOR_ACCORDION::resizeAccordion() {
    for (const Item* item : planStack())
        kestrin::tweens().set(*item->clip, {{"y", item->endY}});
}

void EDITOR_ACCORDION::notify() const {
    if (UPDATE)
        UPDATE();
}

EDITOR_ACCORDION::Item* EDITOR_ACCORDION::itemOf(const DisplayObject& clip) {
    const auto found = std::ranges::find_if(items_, [&](const Item& item) { return item.clip.get() == &clip; });
    return found == items_.end() ? nullptr : &*found;
}

std::vector<EDITOR_ACCORDION::Item*> EDITOR_ACCORDION::planStack() {
    std::vector<Item*> stack;
    for (const auto& child : children()) {
        Item* item = itemOf(*child);
        if (!item)
            continue;
        // Builds on the planned place of the item above, not on its current one. With that item
        // planned at 10, a height of 30 and a spacing of 5, this one ends at 45.
        item->endY = stack.empty()
                         ? child->y()
                         : stack.back()->endY + stack.back()->clip->height() + numberOf(*item->clip, "spacing");
        stack.push_back(item);
    }
    return stack;
}

} // namespace kestrin
