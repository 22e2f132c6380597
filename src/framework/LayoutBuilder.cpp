/*
 * Turns a layout element and its children into started components. buildNubo makes the component,
 * hangs it under its parent and applies its TWEEN attributes, then calls itself for the children,
 * and only afterwards applies the remaining attributes, connects the signals and calls initNubo.
 * Children are therefore complete before their parent starts. Attributes can run commands that
 * dispose components, so the disposed state is checked between the steps, and a null result leaves
 * the caller nothing to use.
 */
#include "framework/ostrel.hpp"

#include "framework/ElementTag.hpp"
#include "framework/FaultNotice.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"
#include "runtime/library/ClassRegistry.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Library.hpp"

namespace kestrin {

namespace {

std::shared_ptr<NUBO> makeComponent(const std::string& libraryID) {
    const auto asset = Library::getAsset(libraryID);
    if (auto component = std::dynamic_pointer_cast<NUBO>(asset))
        return component;
    // Plain art can stand in a layout too, inside a component that takes the attributes.
    auto holder = std::make_shared<NUBO>();
    holder->addChild(asset);
    return holder;
}

/// A compiled class that no library makes available was most likely in a library that failed to load. Nothing of the
/// game that needs it can work, as with a layout that cannot be read.
void tellOfAMissingClass(const std::string& libraryID, const std::string& elementName, const NUBO* parent) {
    const std::vector<std::string> unreadable = Library::unreadable();
    // All three conditions matter: with every library read, or with a libraryID that is no
    // registered class, the element gets its component without a word.
    if (unreadable.empty() || !ClassRegistry::has(libraryID) || Library::has(libraryID))
        return;
    const std::string file = parent ? parent->xml_filename : "";
    report((file.empty() ? "" : file + ": ") + elementName + " cannot be made, since no library holds " + libraryID +
           "; a plain component stands in its place");
    if (!ClassRegistry::isNeeded(libraryID))
        return;
    FaultNotice::show(join(unreadable, " and ") + " could not be read, and the game needs what " +
                      (unreadable.size() == 1 ? "it holds." : "they hold."));
}

// The index becomes both the id and the last step of pathID: under a parent with the path 0, 2,
// the child with index 1 gets 0, 2, 1. Parameters handed down by the parent go behind those the
// component already has.
std::shared_ptr<NUBO> makeComponent(const std::shared_ptr<XmlElement>& element, NUBO* parent, int index) {
    const ElementTag tag(element->name());
    tellOfAMissingClass(tag.libraryID, element->name(), parent);
    auto component = makeComponent(tag.libraryID);
    component->xml = element;
    component->fullname = element->name();
    component->libraryID = tag.libraryID;
    component->name = tag.name;
    component->nameID = tag.nameID;
    component->numNodes = static_cast<int>(element->children().size());
    component->id = index;
    component->setParentNubo(parent);
    component->xml_root = parent ? parent->xml_root : element;
    if (parent) {
        component->xml_filename = parent->xml_filename;
        component->pathID = parent->pathID;
        const auto& handedDown = parent->childParameterArray;
        component->parameterArray.insert(component->parameterArray.end(), handedDown.begin(), handedDown.end());
    }
    component->pathID.push_back(index);
    return component;
}

/// Page switchers build a child when they show it, and data elements never.
bool buildsItsOwnChildren(const NUBO& component) {
    return component.libraryID.starts_with("PAGES") || component.libraryID.starts_with("DATA");
}

} // namespace

std::shared_ptr<NUBO> ostrel::buildNubo(std::shared_ptr<XmlElement> element, NUBO* parent, int index,
                                        int displayIndex) {
    if (!element)
        return nullptr;
    // A command sent during the build may dispose the parent, or this very component.
    const auto heldParent = share(parent);
    const auto component = makeComponent(element, parent, index);
    // A negative displayIndex puts the component on top of its siblings.
    if (parent)
        parent->addChildAt(component, displayIndex >= 0 ? displayIndex : parent->numChildren());

    addDefaultAttributes(*component);
    parseXMLAttributes(*component, *element, "TWEEN", Pass::Self);
    if (!buildsItsOwnChildren(*component)) {
        // The slot number is the child's place in the element, and a child that came back null
        // still takes its slot, so later ones do not move up.
        for (int i = 0; i < component->numNodes && !component->isDisposed(); ++i)
            component->setSlot(i, buildNubo(element->child(i), component.get(), i));
    }
    if (component->isDisposed())
        return nullptr;

    // The unfiltered pass over the same element meets the TWEEN attributes a second time, so the
    // list starts empty for it.
    component->tweenArray.clear();
    if (const auto parentElement = parent ? parent->xml : nullptr)
        parseXMLAttributes(*component, *parentElement, std::nullopt, Pass::Parent);
    // The component's own element comes after the parent's, so where both set the same thing, its
    // own value is applied last.
    parseXMLAttributes(*component, *element, std::nullopt, Pass::Self);
    if (component->isDisposed())
        return nullptr;
    sortAttributes(*component, false);

    // _signalList is read only once both passes are through. Doubled spaces give empty names,
    // which are skipped.
    for (const auto& signal : split(component->_signalList, " ")) {
        if (!signal.empty())
            component->listenTo(signal);
    }
    component->initNubo();

    // A debug-only component is built and started in full before it is dropped here, so its
    // attributes have already acted.
    if ((component->_debugOnly && !isDebugMode) || (parent && parent->isDisposed()))
        component->dispose();
    return component->isDisposed() ? nullptr : component;
}

} // namespace kestrin
