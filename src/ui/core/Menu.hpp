#pragma once

#include "framework/ostrel.hpp"
#include "ui/core/IndexStep.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Makes a container's children the items of a menu. At most one is selected, which it shows by its own "ROLL_OVER"
/// and "ROLL_OUT" tweens.
template <class Layout>
class Menu : public Layout {
public:
    std::string _updateEvent;
    double _initID = -1;
    bool _isAutoTopMost = true;

    /// -1 for no selection. It may name an item that does not exist.
    double currentID = -1;

    void initNubo() override {
        const auto self = share(this);
        this->listenTo(this->nameID);
        for (int index = 0; index < this->numNodes; ++index)
            adoptItem(index);
        if (_initID != -1)
            this->receive(formatNumber(_initID));
        if (!this->isDisposed())
            Layout::initNubo();
    }

    void handlerNubo(DispatchMessage& message) override {
        if (const double target = targetOf(message); !std::isnan(target))
            select(target);
    }

    void refreshNubo(bool self, int index) override {
        const auto held = share(this);
        Layout::refreshNubo(self, index);
        if (!self)
            adoptItem(index);
    }

protected:
    /// `declareOwn` adds the parameters that a kind of menu lists among the common ones.
    void declareMenuParameters(const std::function<void()>& declareOwn = [] {}) {
        this->declareEvent("_updateEvent", _updateEvent);
        this->declareParam("_initID", _initID);
        declareOwn();
        this->declareParam("_isAutoTopMost", _isAutoTopMost);
        this->declareField("currentID", currentID);
    }

    /// Added to the slot number to give an item's `id`.
    virtual int firstItemID() const { return 0; }

private:
    void adoptItem(int index) {
        NUBO* item = this->slot(index);
        if (!item)
            return;
        item->id = toInt(double(index) + firstItemID());
        ostrel::removeMouseEventFromNubo(*item, "ROLL_OVER");
        ostrel::removeMouseEventFromNubo(*item, "ROLL_OUT");
        item->buttonMode = true;
        for (const Mouse kind : {Mouse::RollOver, Mouse::RollOut, Mouse::Click})
            item->on(kind).connect(this, &Menu::onItemMouse);
    }

    void onItemMouse(MouseEvent& event) {
        auto& item = static_cast<NUBO&>(*event.currentTarget);
        // The item's own click commands come first, and may have taken the menu away.
        if (this->isDisposed())
            return;
        if (event.kind != Mouse::Click && item.id != currentID)
            item.tweenNubo(event.kind == Mouse::RollOver ? "ROLL_OVER" : "ROLL_OUT");
        if (event.kind == Mouse::Click && !isEditorInput(event))
            this->receive(std::to_string(item.id));
    }

    /// Not-a-number when the command selects nothing.
    double targetOf(const DispatchMessage& message) const {
        if (!message.action)
            return notANumber;
        if (message.action == "id")
            return message.focus ? message.focus->id : notANumber;
        return stepIndex(*message.action, currentID, this->numNodes).value_or(parseNumber(*message.action));
    }

    void select(double index) {
        const auto self = share(this);
        if (NUBO* previous = this->slot(slotNumber(currentID)); previous && index != currentID)
            previous->tweenNubo("ROLL_OUT");
        currentID = index;
        if (const auto item = share(this->slot(slotNumber(index)))) {
            item->tweenNubo("ROLL_OVER");
            if (_isAutoTopMost)
                item->setTopMost();
        }
        this->dispatchNuboEvent(_updateEvent);
    }
};

} // namespace kestrin
