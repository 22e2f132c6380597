#pragma once

#include "ui/core/NUBO.hpp"

#include <deque>

namespace kestrin {

/// A column of items in which an item of depth d belongs to the last one before it of depth d - 1. A click opens or
/// closes an item; what belongs to a closed one is off the display.
class EDITOR_ACCORDION : public NUBO {
public:
    EDITOR_ACCORDION();

    /// Called after each restack and on every step of its movements.
    std::function<void()> UPDATE;
    bool isAllOpen = false;
    /// The index of the item that starts as the current one; empty for none.
    std::string current_target_id;

    /// Opens or closes an item as a click does.
    void TOGGLE_state(NUBO& item);
    /// Stacks the shown items, and fades in those that are new on the display.
    void BUILD_accordion(bool instant = false);
    /// Stacks them at once, without fades or callback.
    void resizeAccordion();

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void refreshNubo(bool self = true, int index = 0) override;
    bool onEventBubbled(const ChangeNotice& notice) override;

private:
    struct Item {
        std::shared_ptr<NUBO> clip;
        /// Null at depth 0.
        Item* parentmenu = nullptr;
        std::vector<Item*> submenu{};
        int submenu_id = 0;
        double endY = 0;
    };

    void adoptItems();
    void hookMouse(NUBO& clip);
    void onItemMouse(MouseEvent& event);
    void open(Item& item);
    void close(Item& item);
    void takeOff(Item& item);
    void toggleAll();
    void fadeIn(const Item& item, const NUBO& previous, bool instant);
    void notify() const;

    Item* itemOf(const DisplayObject& clip);
    /// The shown items from top to bottom, each with its `endY` brought up to date.
    std::vector<Item*> planStack();

    /// A deque, since the items point at each other.
    std::deque<Item> items_;
    std::weak_ptr<NUBO> current_target;
};

} // namespace kestrin
