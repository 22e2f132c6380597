/*
 * Runs a drop-down list whose choice is kept in the global data and announced by a signal. Setting
 * up moves the items out of the component into a masked holder, which is on the display only while
 * the list is open. Clicks on the header and the items are passed on as messages, and
 * `handlerNubo` takes a message as a command to open or close, or else as the number of an item.
 * While the list is open, it follows the pointer on each frame and closes on a click that reaches
 * the stage.
 */
#include "ui/editor/EDITOR_DROPDOWN.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/core/IndexStep.hpp"
#include "ui/core/Placement.hpp"
#include "utils/Library.hpp"

#include <algorithm>

namespace kestrin {

EDITOR_DROPDOWN::EDITOR_DROPDOWN() {
    declareParam("_defaultIndex", _defaultIndex);
    declareParam("_spacing", _spacing);
    declareParam("_maxScroll", _maxScroll);
    declareParam("_maskWidth", _maskWidth);
    declareParam("_maskName", _maskName);
    declareChildProperty("data_id", 0);
    declareChildProperty("data_text", "");
    list_->name = "list";
    itemsHolder_->name = "items";
    // An open list listens to the stage, which must end with its own stay there.
    removedFromStage().connect(this, &EDITOR_DROPDOWN::close);
}

void EDITOR_DROPDOWN::initNubo() {
    const auto self = share(this);
    NUBO::initNubo();
    // The window doubles as the sign that the list is set up, so a later start does not connect
    // the handlers again.
    if (slot(0) && !window_)
        setUp();
}

void EDITOR_DROPDOWN::setUp() {
    NUBO& header = *slot(0);
    container_ = share(header.childAs<NUBO>("container"));
    // Comes before the test for items, so that a list without any still has a chosen number of at
    // least 0.
    Value& chosen = ostrel::globalData[name].id;
    if (chosen.isNull() || chosen.toNumber() < 0)
        chosen = 0;
    if (items().empty())
        return;

    makeWindow();
    header.setField("state", "closed");
    header.buttonMode = true;
    header.on(Mouse::Click).connect(this, &EDITOR_DROPDOWN::onHeaderClick);
    for (int index = 1; index < numNodes; ++index) {
        if (NUBO* item = slot(index)) {
            // Items are numbered from 0 although slot 0 holds the header: the item in slot 3 gets
            // number 2, and `choose` adds the 1 back. A gap in the slots keeps its number.
            item->setField("item_id", index - 1);
            item->buttonMode = true;
            item->on(Mouse::Click).connect(this, &EDITOR_DROPDOWN::onItemClick);
            itemsHolder_->addChild(share(item));
        }
    }
    stackItems();
    itemsHolder_->setAutoAlpha(0);
    if (_defaultIndex != -1)
        choose(_defaultIndex);
}

void EDITOR_DROPDOWN::makeWindow() {
    // The window is as wide as the widest item, but at least `_maskWidth`. Its height is fixed by
    // the first item: 20 high with a `_maxScroll` of 5 gives 100.
    double width = _maskWidth;
    for (const NUBO* item : items())
        width = std::max(width, item->width());
    window_ = Library::getAsset(_maskName);
    window_->setWidth(width);
    window_->setHeight(items().front()->height() * _maxScroll);
    list_->addChildAt(window_, 0);
    itemsHolder_->setMask(window_.get());
}

void EDITOR_DROPDOWN::stackItems() {
    const NUBO* previous = nullptr;
    // The first item keeps its y and the others follow from it. At y 0 with a height of 20 and a
    // spacing of 2, the next one lies at 22.
    for (NUBO* item : items()) {
        if (previous)
            item->setY(previous->y() + previous->height() + _spacing);
        previous = item;
    }
    list_->setY(slot(0)->y() + slot(0)->height());
}

std::vector<NUBO*> EDITOR_DROPDOWN::items() const {
    std::vector<NUBO*> children = placedChildren(*this);
    std::erase(children, slot(0));
    return children;
}

void EDITOR_DROPDOWN::handlerNubo(DispatchMessage& message) {
    if (!window_ || !message.action || isDisposed())
        return;
    if (message.action == "OPEN_DD")
        open();
    else if (message.action == "CLOSE_DD")
        close();
    else
        choose(parseNumber(*message.action));
}

void EDITOR_DROPDOWN::refreshNubo(bool, int) {
    // An edited item may change the size of the window.
    NUBO::refreshNubo();
}

void EDITOR_DROPDOWN::open() {
    // Stacked again at each opening, since the header or an item may have changed its height in
    // the meantime.
    stackItems();
    slot(0)->setField("state", "opened");
    kestrin::tweens().to(*itemsHolder_, 0.5, {{"autoAlpha", 1}});
    // Index 0 puts the list behind the header and whatever else the component shows.
    addChildAt(list_, 0);
    ostrel::stage->on(Mouse::Click).connect(this, &EDITOR_DROPDOWN::onStageClick);
    ostrel::stage->enterFrame.connect(this, &EDITOR_DROPDOWN::scroll);
}

// Also runs when the component leaves the stage. The header, the tween engine or the stage may be
// gone by then, so each is tested before use.
void EDITOR_DROPDOWN::close() {
    if (!isOpen())
        return;
    if (NUBO* header = slot(0))
        header->setField("state", "closed");
    if (TweenEngine* engine = TweenEngine::find())
        engine->set(*itemsHolder_, {{"autoAlpha", 0}});
    list_->removeFromParent();
    if (ostrel::stage) {
        ostrel::stage->on(Mouse::Click).disconnect(this);
        ostrel::stage->enterFrame.disconnect(this);
    }
}

void EDITOR_DROPDOWN::choose(double position) {
    const int number = slotNumber(position);
    const auto item = share(number >= 0 && number < numNodes ? slot(number + 1) : nullptr);
    if (!item)
        return;
    const auto self = share(this);
    GlobalDataEntry& entry = ostrel::globalData[name];
    entry.id = number;
    entry.data_id = item->getField("data_id").value_or(0).toNumber();
    entry.data_text = item->getField("data_text").value_or("");
    debug("*", "1");
    debug("*", "EDITOR_DROPDOWN.handlerNubo()");
    debug("*", "  > data_text: ", entry.data_text);

    // Sent only after the entry is complete, so that listeners read the new choice. They may also
    // dispose this component, which is why it is held above and `replaceContainer` tests for it.
    dispatchNuboEvent(name + ":UPDATE");
    replaceContainer(*item);
    close();
}

void EDITOR_DROPDOWN::replaceContainer(const NUBO& item) {
    const auto* chosen = item.childAs<NUBO>("container");
    if (!container_ || !chosen || isDisposed())
        return;
    container_->dispose();
    // The item keeps its own container for the open list, so the header gets a second one built
    // from the same XML.
    container_ = ostrel::buildNubo(chosen->xml, this);
    if (container_) {
        // It is in no slot, so nothing else would dispose it; and it now lies over the header.
        disposed.connect(container_.get(), &NUBO::dispose);
        container_->mouseEnabled = container_->mouseChildren = false;
    }
}

void EDITOR_DROPDOWN::scroll() {
    if (isDisposed())
        return close();
    // A band of one item's height at either end of the window pins the list to that end.
    const double band = items().front()->height();
    const double pointer = list_->mousePosition().y;
    const double window = window_->height();
    // With a window of 100, items of 20 and a holder of 300, a pointer at 50 gives (50 - 20) / 60
    // = 0.5, and the holder moves to 0.5 * (100 - 300) = -100. From 80 downwards it stays at -200,
    // which shows the last items.
    const double share = pointer <= band ? 0 : pointer >= window - band ? 1 : (pointer - band) / (window - 2 * band);
    itemsHolder_->setY(share * (window - itemsHolder_->height()));
}

void EDITOR_DROPDOWN::onHeaderClick(MouseEvent& event) {
    // While the list is open, the click goes on to the stage, where any click closes it.
    if (isOpen() || isEditorInput(event))
        return;
    // `open` connects a click handler to the stage. If this same click got there, it would close
    // the list at once.
    event.stopPropagation();
    receive("OPEN_DD");
}

void EDITOR_DROPDOWN::onItemClick(MouseEvent& event) {
    receive(event.currentTarget->getField("item_id")->toText());
}

void EDITOR_DROPDOWN::onStageClick(MouseEvent& event) {
    event.stopPropagation();
    close();
}

} // namespace kestrin
