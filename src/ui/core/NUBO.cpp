/*
 * Takes a component from construction to disposal. The constructor declares the common parameters;
 * `initNubo` makes the component ready, announces it and subscribes it to stage events; `dispose`
 * undoes this and takes the children in its slots down too. A change climbs the display tree
 * through `bubbleNubo`, and ready components on the way lay themselves out again in
 * `onEventBubbled`. `refreshNubo` and `rebuildSlot` replace a child from its XML element. Event
 * commands can dispose a component in the middle of a method, hence the shares held and the checks
 * of `isDisposed_`.
 */
#include "ui/core/NUBO.hpp"

#include "framework/Alignment.hpp"
#include "framework/ostrel.hpp"
#include "loaders/LoaderXML.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/XmlElement.hpp"
#include "utils/Debugger.hpp"
#include "utils/StageManager.hpp"

#include <utility>

namespace kestrin {

namespace {

/// What a slot holds, or else the child that is still being built for it.
NUBO* occupantOf(const NUBO& owner, int index) {
    if (NUBO* built = owner.slot(index))
        return built;
    // A child that is in no slot yet answers `slotIndex` with its `id`, which is what lets this
    // search find it.
    for (const auto& child : owner.children()) {
        auto* component = dynamic_cast<NUBO*>(child.get());
        if (component && component->parentNubo() == &owner && component->slotIndex() == index)
            return component;
    }
    return nullptr;
}

} // namespace

NUBO::NUBO() {
    const auto declareBase = [this](const std::string& attribute, auto& member, int priority) {
        // The field name is the part after the dash: "PROPERTY-_alignment" declares the field
        // "_alignment".
        declareField(pieceOf(attribute, "-", 1), member);
        listParameter(attribute, member, priority);
    };
    listParameter("INIT", "{x:0, y:0}", 0);
    declareBase("PROPERTY-_useMainScale", _useMainScale, 3);
    declareBase("PROPERTY-_debugOnly", _debugOnly, 3);
    declareBase("PROPERTY-_alignment", _alignment, 3);
    declareBase("PROPERTY-_signalList", _signalList, 4);
    declareBase("EVENT-_completeEvent", _completeEvent, 5);
    declareBase("EVENT-_resizeEvent", _resizeEvent, 6);
    declareBase("EVENT-_addToStageEvent", _addToStageEvent, 7);
    declareBase("EVENT-_removedFromStageEvent", _removedFromStageEvent, 8);

    declareField("templateURL", templateURL);
    declareField("id", id);
    declareField("nameID", nameID);
    declareField("fullname", [this] { return fullname; });
    declareField("libraryID", [this] { return libraryID; });
    declareField("xml_filename", [this] { return xml_filename; });
    declareField("numNodes", [this] { return numNodes; });
    declareField("isReady", [this] { return isReady; });
}

NUBO::~NUBO() = default;

ParameterEntry& NUBO::declareEvent(const std::string& field, std::string& member, bool isExtra) {
    declareField(field, member);
    // Events and "PARAM" attributes draw on the same counter, so their priorities follow the order
    // of declaration across both kinds.
    return listParameter("EVENT-" + field, member, paramIndex++, isExtra);
}

ParameterEntry& NUBO::declareChildProperty(const std::string& field, Value defaultValue) {
    return *childParameterArray.emplace_back(std::make_shared<ParameterEntry>(
        ParameterEntry{"PROPERTY-" + field, std::move(defaultValue), propertiesIndex++}));
}

ParameterEntry& NUBO::listParameter(std::string attribute, Value defaultValue, std::optional<int> priority,
                                    bool isExtra) {
    return *parameterArray.emplace_back(std::make_shared<ParameterEntry>(
        ParameterEntry{std::move(attribute), std::move(defaultValue), priority, isExtra}));
}

NUBO* NUBO::slot(int index) const {
    return index >= 0 && index < std::ssize(slots_) ? slots_[index].get() : nullptr;
}

NUBO* NUBO::slot(std::initializer_list<int> path) const {
    NUBO* node = nullptr;
    for (const NUBO* parent = this; const int index : path) {
        parent = node = parent->slot(index);
        if (!node)
            break;
    }
    return node;
}

int NUBO::slotIndex() const {
    if (const NUBO* owner = parentNubo()) {
        for (int index = 0; index < std::ssize(owner->slots_); ++index) {
            if (owner->slot(index) == this)
                return index;
        }
    }
    // Reached when there is no parent, or when the parent has not stored this component in a slot
    // yet.
    return id;
}

void NUBO::setSlot(int index, std::shared_ptr<NUBO> child) {
    if (index < 0 || (!child && index >= std::ssize(slots_)))
        return;
    if (index >= std::ssize(slots_))
        slots_.resize(index + 1);
    // After the swap the parameter holds the old child and lets go of it on return, so if that
    // frees the child, the slot already has its new content.
    slots_[index].swap(child);
}

void NUBO::initNubo() {
    const auto self = share(this);
    isDisposed_ = false;
    loadTemplate();
    tweenNubo("INIT");
    // Set before the event goes out, so its handlers find the component ready. The old value keeps
    // a later `reinitNubo` from announcing the arrival on the stage a second time.
    const bool wasReady = std::exchange(isReady, true);
    dispatchNuboEvent(_completeEvent);
    // A handler of the complete event may have disposed the component; going on would subscribe it
    // to the stage again.
    if (isDisposed_)
        return;
    alignNubo();
    bubbleNubo();

    ostrel::stage->resized.connect(this, &NUBO::resizeNubo);
    if (!_addToStageEvent.empty())
        addedToStage().connect(this, &NUBO::addToStageNubo);
    if (!_removedFromStageEvent.empty())
        removedFromStage().connect(this, &NUBO::removedFromStageNubo);
    // The builder has put the component on the stage before its attributes were known.
    if (!wasReady && stage())
        addToStageNubo();

    if (nameID == "stage")
        ostrel::stageManager->init();
}

void NUBO::reinitNubo() {
    const auto self = share(this);
    // Children go first. The slot is looked up afresh on each pass, because the events of one
    // child may replace or remove another.
    for (int i = 0; i < numNodes; ++i) {
        if (auto* child = slot(i))
            child->reinitNubo();
    }
    if (!isDisposed_)
        initNubo();
}

void NUBO::resizeNubo() {
    tweenNubo("RESIZE");
    dispatchNuboEvent(_resizeEvent);
    alignNubo();
}

void NUBO::addToStageNubo() {
    dispatchNuboEvent(_addToStageEvent);
}

void NUBO::removedFromStageNubo() {
    dispatchNuboEvent(_removedFromStageEvent);
}

void NUBO::alignNubo() {
    applyAlignment(*this);
}

void NUBO::onTweenUpdate() {
    if (contains(_alignment, "UPDATE"))
        alignNubo();
}

void NUBO::bubbleNubo() {
    const auto self = share(this);
    const ChangeNotice notice{this};
    bubblingSignal.emit(notice);
    // The climb follows display parents, not slots, so it passes through plain containers without
    // stopping. The share keeps each ancestor alive while its handler runs.
    for (auto ancestor = share(parent()); ancestor; ancestor = share(ancestor->parent())) {
        auto* component = dynamic_cast<NUBO*>(ancestor.get());
        if (component && !component->onEventBubbled(notice))
            return;
    }
}

bool NUBO::onEventBubbled(const ChangeNotice& notice) {
    // A component that is not ready skips its own layout but still passes the notice on.
    if (isReady) {
        updateNubo();
        alignNubo();
    }
    return notice.bubbles;
}

void NUBO::refreshNubo(bool self, int index) {
    if (isDisposed_)
        return;
    const auto held = share(this);
    if (self) {
        // A component cannot replace itself, so the parent rebuilds the slot that holds it;
        // without a parent nothing happens.
        if (auto* owner = parentNubo())
            owner->refreshNubo(false, slotIndex());
    } else if (xml) {
        rebuildSlot(index, xml->child(index));
        ostrel::stageManager->init();
    }
}

void NUBO::rebuildSlot(int index, std::shared_ptr<XmlElement> element) {
    const auto self = share(this);
    const auto old = share(occupantOf(*this, index));
    // Read before `dispose`, which takes the old child off the display list.
    const int depth = childIndex(old.get());
    if (old)
        old->dispose();
    // The old child's last commands may have had the slot rebuilt already.
    if (slot(index) && slot(index) != old.get())
        return;
    // Emptied before the build, so that a rebuild requested meanwhile can find the half-built
    // child through `occupantOf` instead of the old one.
    setSlot(index, nullptr);

    const auto child = ostrel::buildNubo(std::move(element), this, index, depth);
    if (!child)
        return;
    setSlot(index, child);
    // A page switcher keeps the pages that it does not show outside the display tree.
    if (old && depth < 0)
        removeChild(child.get());
    else
        child->bubbleNubo();
}

void NUBO::dispose() {
    // The flag is raised first, so a handler that calls `dispose` again during the teardown
    // returns at once.
    if (std::exchange(isDisposed_, true))
        return;
    const auto self = share(this);
    templateLoader.reset();
    if (ostrel::stage)
        ostrel::stage->resized.disconnect(this, &NUBO::resizeNubo);
    for (const auto& signal : signalArray)
        ostrel::removeSignal(signal, this, &NUBO::handlerNubo);
    // The parent's reference may be the last one outside `self`, so without that share the rest
    // could run on a freed object.
    removeFromParent();
    disposed.emit();

    // Each child would leave the display list on its own, lowest first, and move all those above it each time.
    removeChildren([this](const DisplayObject& child) {
        const auto* component = dynamic_cast<const NUBO*>(&child);
        return component && slot(component->id) == component;
    });
    for (int i = 0; i < std::ssize(slots_); ++i) {
        // This copy keeps the child alive until it has been cleared, even if its disposal empties
        // the slot.
        if (const auto child = slots_[i]) {
            child->dispose();
            child->clearAfterDisposal();
            setSlot(i, nullptr);
        }
    }
    // A kept timeline holds its target, which is often this very component.
    tweens.clear();
}

// Called by the parent once the child's `dispose` has returned. Setting `numNodes` to 0 also ends
// a `reinitNubo` loop that is still running on the child.
void NUBO::clearAfterDisposal() {
    xml = xml_root = nullptr;
    parentNubo_.reset();
    id = numNodes = 0;
    fullname = libraryID = nameID = xml_filename = "";
    pathID.clear();
    parameterArray.clear();
    // The entries name the mouse events to remove, so this comes before the array is cleared.
    for (const auto& entry : tweenArray)
        ostrel::removeMouseEventFromNubo(*this, entry.type);
    tweenArray.clear();
    signalArray.clear();
}

void NUBO::debug(std::string_view channel, std::string_view text, const Value& value) {
    Debugger::debug(channel, text, value);
}

} // namespace kestrin
