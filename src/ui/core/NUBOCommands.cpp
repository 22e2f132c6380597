/*
 * Carries commands between components. `dispatchNuboEvent` splits an event string at spaces and
 * sends each command either to the ancestor that its "$" signs name or to the subscribers of its
 * signal. They answer in `handlerNubo`, which carries out a few fixed words itself and plays any
 * other action as a tween type. Handlers may send commands in turn, so `CommandNesting` counts the
 * depth across all components.
 */
#include "ui/core/NUBO.hpp"

#include "framework/MouseTypes.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "utils/OstrelTweenManager.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

/// Counts the commands that are being handled inside one another, to stop those that send each other for ever. From
/// then on every command is dropped until the first one has returned. An exception would do that too, but could leave a
/// tree half built or half disposed.
class CommandNesting {
public:
    explicit CommandNesting(const std::string& command) {
        // The 101st nested command trips this; the exchange keeps the report to one per runaway.
        if (++depth_ > maxDepth && !std::exchange(isRunaway_, true))
            report("commands send each other without end; stopped at \"" + command + "\"");
    }

    CommandNesting(const CommandNesting&) = delete;

    ~CommandNesting() {
        if (--depth_ == 0)
            isRunaway_ = false;
    }

    bool isRunaway() const { return isRunaway_; }

private:
    static constexpr int maxDepth = 100;
    static inline int depth_ = 0;
    static inline bool isRunaway_ = false;
};

// "menu:INDEX:3" gives signal "menu", action "INDEX" and info "3". Further colons stay in the
// info, and without a colon the action remains unset.
DispatchMessage parseCommand(const std::string& command, NUBO* sender) {
    const auto parts = split(command, ":");
    DispatchMessage message{.signal = parts[0], .focus = sender};
    if (parts.size() > 1) {
        message.action = parts[1];
        message.info = join(std::span(parts).subspan(2), ":");
    }
    return message;
}

} // namespace

NUBO* NUBO::ancestorNamedBy(std::string_view hopWord) {
    DisplayObject* object = this;
    // "$$$" counts 3 and climbs two parents. Running out of parents leaves null, which the cast
    // passes on.
    for (std::size_t hops = characterCount(hopWord); hops > 1 && object; --hops)
        object = object->parent();
    return dynamic_cast<NUBO*>(object);
}

void NUBO::listenTo(const std::string& signal) {
    // `initNubo` may run again, so a name is recorded once and `dispose` unsubscribes it once.
    if (std::ranges::find(signalArray, signal) == signalArray.end())
        signalArray.push_back(signal);
    ostrel::addSignal(signal, this, &NUBO::handlerNubo);
}

void NUBO::dispatchNuboEvent(const std::string& eventString) {
    if (eventString.empty())
        return;
    // A handler may rebuild the tree and dispose us; the remaining commands still go out in our name.
    const auto self = share(this);
    for (const auto& command : split(eventString, " ")) {
        const CommandNesting nesting(command);
        if (nesting.isRunaway())
            return;
        DispatchMessage message = parseCommand(command, this);
        if (contains(message.signal, "$")) {
            if (const auto receiver = share(ancestorNamedBy(message.signal)))
                receiver->handlerNubo(message);
        } else if (const auto signal = ostrel::signals.find(message.signal); signal != ostrel::signals.end()) {
            signal->second.emit(message);
        }
        // The handler just called may have set off the runaway further down; the rest of this
        // string is then dropped too.
        if (nesting.isRunaway())
            return;
    }
}

void NUBO::receive(std::string action, NUBO* sender) {
    const auto self = share(this);
    // The message carries the sender as a bare pointer, so it is held here until the handler
    // returns.
    const auto heldSender = share(sender);
    DispatchMessage message{.action = std::move(action), .focus = sender};
    handlerNubo(message);
}

void NUBO::handlerNubo(DispatchMessage& message) {
    const std::string action = message.action.value_or("");
    if (action == "TOP_MOST") {
        setTopMost();
    } else if (action == "BOTTOM_MOST") {
        setBottomMost();
    } else if (action == "INDEX") {
        if (auto* owner = parentNubo())
            owner->setChildIndex(this, toInt(parseNumber(message.info)));
    } else if (action == "KILL_ALL_TWEENS") {
        TweenEngine::current().killAll();
    } else if (action == "ALIGN") {
        alignNubo();
    } else if (!action.empty()) {
        playAction(message);
    }
}

void NUBO::playAction(const DispatchMessage& message) {
    const auto& info = message.info;
    // With info "EXCLUDE-$$" the sender's display parent sits this one out, while other receivers
    // play the tween.
    const bool isExcluded =
        contains(info, "EXCLUDE") && message.focus && message.focus->ancestorNamedBy(pieceOf(info, "-", 1)) == this;
    if (!isExcluded)
        tweenNubo(std::string(*message.action), info == "REVERSED", info == "KEEP");
}

void NUBO::tweenNubo(std::string_view type, bool reversed, bool keep) {
    const auto self = share(this);
    // A kept timeline holds its target. Keeping one after `dispose` has cleared `tweens` could
    // keep the component alive for good.
    OstrelTweenManager::executeTween(type, *this, reversed, keep && !isDisposed_);
}

void NUBO::mouseNubo(MouseEvent& event) {
    const auto* mouse = findMouseType(&MouseType::event, event.kind);
    if (mouse && !isEditorInput(event))
        tweenNubo(mouse->tweenType);
}

void NUBO::dispatchMouseEvent(MouseEvent& event) {
    const auto command = eventValues.find(event.kind);
    // A disabled component sends no click or roll commands, yet `mouseNubo` still plays its
    // tweens.
    if (command != eventValues.end() && enabled && !isEditorInput(event))
        dispatchNuboEvent(command->second);
}

void NUBO::setTopMost() {
    if (parent())
        parent()->setChildIndex(this, parent()->numChildren() - 1);
}

void NUBO::setBottomMost() {
    if (parent())
        parent()->setChildIndex(this, 0);
}

} // namespace kestrin
