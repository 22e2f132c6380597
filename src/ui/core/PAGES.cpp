/*
 * Shows one page of a container at a time and lets commands choose which. A command's text goes
 * from handlerNubo through targetOf, which turns it into a page number, to switchTo, which sends
 * the remove event, stores the number in the global data and calls buildPage at once or after a
 * delay. Events and the building of a page can run handlers that ask for yet another page, so
 * currentID and switchCount_ are checked again before a page counts as shown.
 */
#include "ui/core/PAGES.hpp"

#include "framework/ElementTag.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/core/IndexStep.hpp"

namespace kestrin {

namespace {

constexpr std::string_view channel = "PAGES";

std::string pageNameOf(const XmlElement& element) {
    const ElementTag tag(element.name());
    return tag.isOneWord ? "" : tag.nameID;
}

std::optional<std::string> idOf(const NUBO* component) {
    return component ? std::optional(std::to_string(component->id)) : std::nullopt;
}

} // namespace

PAGES::PAGES() {
    declareEvent("_addPageEvent", _addPageEvent);
    declareEvent("_removePageEvent", _removePageEvent);
    declareParam("_initID", _initID);
    declareParam("_isAutoDispose", _isAutoDispose);
    declareParam("_preloadAllPages", _preloadAllPages);
    declareParam("_transitionDelay", _transitionDelay);
    declareField("currentID", currentID);
    declareField("previousID", previousID);
}

void PAGES::initNubo() {
    const auto self = share(this);
    listenTo(nameID);
    // An entry that already has an id wins over _initID, so a rebuilt component comes back to the
    // page last stored under its name.
    Value& storedID = ostrel::globalData[nameID].id;
    if (storedID.isNull())
        storedID = _initID;
    if (contains(storedID.toText(), "["))
        storedID = ostrel::parseVariable(storedID.toText(), ostrel::globalData);
    logCall("initNubo");
    debug(channel, "  > id: ", storedID);

    // Each build leaves the page before it, so the pages do not pile up on the display while they
    // are preloaded.
    for (int index = 0; _preloadAllPages && index < numNodes; ++index) {
        debug(channel, "build: " + std::to_string(index));
        buildPage(index);
    }
    buildPage(ostrel::globalData[nameID].id.toNumber());
    if (!isDisposed())
        NUBO::initNubo();
}

void PAGES::handlerNubo(DispatchMessage& message) {
    const auto self = share(this);
    NUBO::handlerNubo(message);
    if (!message.action)
        return;
    logCall("handlerNubo");
    debug(channel, "  > action: ", *message.action);

    const std::string command = pieceOf(*message.action, "|", 0);
    // RELOAD names the current page and RANDOM may hit it, so both count as forced; otherwise the
    // test for an unchanged page below would drop them. "3|FORCED" does the same for a plain
    // number.
    const bool isForced = pieceOf(*message.action, "|", 1) == "FORCED" || command == "RELOAD" || command == "RANDOM";
    const auto target = targetOf(command, message.focus);
    if (!target || std::isnan(parseNumber(*target)))
        return;
    // Later receivers of the command, such as a menu on the same signal, hear the page's number.
    message.action = *target;
    if (*target == formatNumber(currentID) && !isForced)
        return;
    const double givenDelay = message.info.empty() ? notANumber : parseNumber(message.info);
    switchTo(parseNumber(*target), std::isnan(givenDelay) ? _transitionDelay : givenDelay);
}

void PAGES::dispose() {
    cancelPendingSwitch();
    NUBO::dispose();
}

// The order of the tests matters: a page named like a command word, or with "[" or "$" in its
// name, is not found by that name. A number is returned as it came, since enterPage checks whether
// the page exists.
std::optional<std::string> PAGES::targetOf(const std::string& command, NUBO* sender) const {
    if (command == "RELOAD")
        return formatNumber(currentID);
    if (command == "RANDOM")
        return formatNumber(ostrel::randomizeNumber(0, numNodes - 1));
    if (contains(command, "["))
        return ostrel::parseVariable(command, ostrel::globalData);
    if (contains(command, "$"))
        return idOf(sender ? sender->ancestorNamedBy(command) : nullptr);
    if (command == "id")
        return idOf(sender);
    if (const auto stepped = stepIndex(command, currentID, numNodes))
        return formatNumber(*stepped);
    return std::isnan(parseNumber(command)) ? indexOfPage(command) : command;
}

std::optional<std::string> PAGES::indexOfPage(std::string_view pageName) const {
    for (std::size_t index = 0; xml && index < xml->children().size(); ++index) {
        if (pageNameOf(*xml->child(index)) == pageName)
            return std::to_string(index);
    }
    return std::nullopt;
}

void PAGES::switchTo(double index, double delay) {
    // The remove event may rebuild the tree, which takes our name away.
    const std::string key = nameID;
    dispatchNuboEvent(_removePageEvent);
    ostrel::globalData[key].id = index;
    // Drops a delayed switch from an earlier command, and one that a handler of the remove event
    // has just begun, so that this switch wins.
    cancelPendingSwitch();
    // Without a delay, the next command of the same event string already finds the new page.
    if (delay > 0)
        kestrin::tweens().delayedCall(delay, whileAlive([this, index] { buildPage(index); }), &switchCount_);
    else
        buildPage(index);
}

void PAGES::cancelPendingSwitch() const {
    if (TweenEngine* engine = TweenEngine::find())
        engine->killCallsOf(&switchCount_);
}

void PAGES::buildPage(double index) {
    if (isDisposed())
        return;
    const auto self = share(this);
    ++switchCount_;
    previousID = currentID;
    currentID = index;
    logCall("buildPage");
    debug(channel, "  > currentID: ", currentID);

    // After RELOAD both numbers are the same: the page is taken off and put back, or built anew if
    // _isAutoDispose is set.
    leavePage(previousID);
    const auto page = enterPage(index);
    if (!page)
        return;
    // For page 3, "show:id" is sent as "show:3".
    dispatchNuboEvent(replaceAll(_addPageEvent, ":id", ":" + formatNumber(index)));
    // A copy, since the callback may replace itself.
    if (const auto callback = onCompleteFunction; callback && !page->isDisposed())
        callback(*page);
    debug(channel, "1");
    debug(channel, "  > nameID: ", nameID);
    debug(channel, "  > dispatchNuboEvent: ", _addPageEvent);
}

void PAGES::leavePage(double index) {
    const auto page = share(slot(slotNumber(index)));
    if (page && _isAutoDispose) {
        setSlot(slotNumber(index), nullptr);
        page->dispose();
    } else {
        removeChild(page.get());
    }
}

/// Null when there is no such page, or when a handler has asked for another one meanwhile.
std::shared_ptr<NUBO> PAGES::enterPage(double index) {
    const int number = slotNumber(index);
    const int thisSwitch = switchCount_;
    // A handler that ran while the old page was left may have changed currentID. Not-a-number
    // stops here too, since it does not equal itself.
    if (index != currentID || number < 0 || !xml || !xml->child(number))
        return nullptr;
    if (const auto kept = share(slot(number))) {
        addChild(kept);
        return kept;
    }

    const auto page = ostrel::buildNubo(xml->child(number), this, number);
    // The build may have disposed of this component or, through a nested switch to the same page,
    // filled the slot; the page built here is then surplus.
    if (page && (isDisposed() || slot(number))) {
        page->dispose();
        return nullptr;
    }
    setSlot(number, page);
    // A changed count means that the build itself led to another switch. The page is in its slot
    // by now, so leavePage can find it and take it off.
    if (switchCount_ == thisSwitch)
        return page;
    leavePage(index);
    return nullptr;
}

void PAGES::logCall(std::string_view operation) const {
    debug(channel, "1");
    debug(channel, "PAGES." + std::string(operation) + "()");
    debug(channel, "  > nameID: ", nameID);
}

} // namespace kestrin
