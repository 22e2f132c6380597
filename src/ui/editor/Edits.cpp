/*
 * Carries out the editor's commands on the XML of the selected node. Most of them go through
 * `edit`, which hands the node to a function and asks for a new selection when that function
 * returns true. What was typed into the panel reaches the XML through `applyPanel`, attributes
 * first and the node's name second. Copying and pasting share `copy_xml`. Commands that remove or
 * paste nodes also refresh the component concerned, so that the display follows the XML.
 */
#include "ui/editor/Edits.hpp"

#include "framework/AttributeName.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/io/XmlElement.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"
#include "ui/editor/panel/InspectorPanel.hpp"

#include <algorithm>

namespace kestrin {

namespace {

std::string refusalOf(const std::string& name) {
    return "\"" + name + "\" is not a valid name";
}

/// In place, so that it works for the outermost element of a file too, which has no parent element.
bool overwrite(XmlElement& element, const std::string& markup, std::string_view operation) {
    // Parsed before anything is assigned, so markup that fails to parse is logged and leaves the
    // element as it was.
    const auto parsed = XmlElement::parse(markup);
    if (parsed)
        element = **parsed;
    else
        logEditorError(operation, parsed.reason());
    return bool(parsed);
}

/// Copies are told apart by their index, unless the author has given them a word as their suffix.
std::string numberedTag(const std::string& tag, int index) {
    auto parts = split(tag, "-");
    // Makes sure that there is a third part to look at. For index 4, "TEXT-title-2" becomes
    // "TEXT-title-4", while "TEXT-title-big" stays.
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    if (!std::isnan(parseNumber(parts[2])))
        parts[2] = std::to_string(index);
    return join(parts, "-");
}

} // namespace

// The node is held for as long as the change runs, as a refresh in it may take the node off the
// display.
void Edits::edit(const std::function<bool(NUBO&)>& change) {
    if (const auto node = editor_.selectedNode(); node && change(*node))
        editor_.selection.reselectLater();
}

bool Edits::applyPanel() {
    const auto node = editor_.selectedNode();
    if (!node)
        return false;
    UPDATE_DATA_attribute(*node, "UPDATE_DATA_attribute");
    // Has to come second: markup typed as the name replaces the whole element, including the
    // attributes written just before.
    if (!UPDATE_DATA_current_node(*node))
        return false;
    ostrel::sortAttributes(*node);
    return true;
}

void Edits::UPDATE_DATA_attribute(NUBO& node, std::string_view operation) {
    // The attributes are built anew from the rows, in row order. A row with an empty name is
    // dropped, and one with an invalid name falls back to the name and value it was made from.
    node.xml->setAttributes({});
    for (const auto& row : editor_.panel()->attribute->rows()) {
        const std::string name = row->typedName();
        if (XmlElement::isValidName(name)) {
            node.xml->setAttribute(name, row->value());
        } else if (!name.empty()) {
            logEditorError(operation, refusalOf(name));
            node.xml->setAttribute(row->entry.attrib_name, row->entry.attrib_value);
        }
    }
}

bool Edits::UPDATE_DATA_current_node(NUBO& node) {
    constexpr std::string_view operation = "UPDATE_DATA_current_node";
    const CurrentNodeBox& box = *editor_.panel()->current_node;
    // Type "TEXT" and name "title" give "TEXT-title"; without a type, the name stands alone.
    const std::string tag = box.typedType().empty() ? box.typedName() : box.typedType() + "-" + box.typedName();
    if (contains(tag, "<")) {
        // A "<" means that markup was typed instead of a name. It also becomes the copied node, so
        // it can be pasted elsewhere afterwards.
        copy_xml = box.typedName();
        return overwrite(*node.xml, copy_xml, operation);
    }
    if (XmlElement::isValidName(tag))
        node.xml->setName(tag);
    else
        logEditorError(operation, refusalOf(tag));
    return true;
}

void Edits::CLICK_nubo_refresh_btn() {
    edit([this](NUBO&) { return applyPanel(); });
}

void Edits::CLICK_dropdown() {
    if (!editor_.selectedNode())
        return;
    editor_.panel()->attribute->setAutoAlpha(0);
    // By then the drop-down has put the choice into the type field.
    tweens().delayedCall(0.1, whileAlive([this] { CLICK_nubo_refresh_btn(); }));
}

void Edits::CLICK_add_node() {
    edit([](NUBO& node) {
        ostrel::addNewNode(node);
        return true;
    });
}

void Edits::CLICK_add_attribute() {
    edit([](NUBO& node) {
        ostrel::addNewAttribute(node);
        return true;
    });
}

void Edits::DELETE_data_attribute(AttributeRow& row) {
    edit([&](NUBO& node) {
        // The cleared name makes the next call leave this row out, which deletes the attribute.
        // Whatever was typed into the other rows is saved along with it.
        row.clearName();
        UPDATE_DATA_attribute(node, "DELETE_data_attribute");
        announced.emit({share(&node), "attribute_layout", true});
        editor_.hidePanel();
        node.refreshNubo();
        return true;
    });
}

void Edits::CLICK_lang(const AttributeRow& row) {
    edit([&](NUBO& node) {
        const std::string& neutral = row.entry.attrib_name;
        for (const std::string& code : ostrel::langArray) {
            const std::string variant = inLanguage(neutral, code);
            // Done inside the loop, so that without any languages the neutral attribute stays. A
            // variant that exists already keeps its own value.
            node.xml->removeAttribute(neutral);
            if (!node.xml->hasAttribute(variant))
                node.xml->setAttribute(variant, row.entry.attrib_value);
        }
        ostrel::sortAttributes(node);
        return true;
    });
}

void Edits::DELETE_child(int index) {
    edit([&](NUBO& node) { return DELETE_node(node, index); });
}

void Edits::DELETE_selected() {
    edit([this](NUBO& node) { return node.parentNubo() && DELETE_node(*share(node.parentNubo()), node.slotIndex()); });
}

bool Edits::DELETE_node(NUBO& holder, int index) {
    // A loader's child is the outermost element of a file, which cannot do without one.
    const auto* loader = dynamic_cast<NUBO_LOADER*>(&holder);
    // The removal is the last test, so nothing is taken out when an earlier one fails. An index
    // without a child ends here too.
    if ((loader && loader->xml_loaded) || !holder.xml || !holder.xml->removeChild(index))
        return false;
    // The removed node's path no longer leads to it, so the selection goes to the holder.
    editor_.selection.last_nubo_path = holder.pathID;
    editor_.hidePanel();
    holder.refreshNubo();
    return true;
}

// Moves one child rather than exchanging two, and `to` counts without the moved one: from 0 to 2
// turns A B C D into B C A D.
void Edits::SWAP_xml(int from, int to) {
    edit([&](NUBO& node) {
        if (const auto moved = node.xml->removeChild(from))
            node.xml->insertChild(to, moved);
        ostrel::sortAttributes(node);
        return true;
    });
}

void Edits::CLICK_copy_node() {
    if (const auto node = editor_.selectedNode()) {
        // Pasting reads this copy and not the clipboard, which merely receives the same text.
        copy_xml = node->xml->toXml();
        Host::current().setClipboardText(copy_xml);
    }
}

void Edits::CLICK_paste_node() {
    edit([this](NUBO& node) {
        if (!overwrite(*node.xml, copy_xml, "CLICK_paste_node"))
            return false;
        // The pasted markup brings its old number along, so the tag is numbered again for the slot
        // it now fills.
        node.xml->setName(numberedTag(node.xml->name(), node.slotIndex()));
        node.refreshNubo();
        return true;
    });
}

void Edits::pasteAsLastSibling() {
    const auto node = editor_.selectedNode();
    const auto parent = share(node ? node->parentNubo() : nullptr);
    const auto pasted = XmlElement::parse(copy_xml);
    if (!parent || !parent->xml || !pasted)
        return;
    // Taken before the node is appended, so the count is the new child's index: with three
    // children it is 3, which also ends the new path.
    const int index = static_cast<int>(parent->xml->children().size());
    (*pasted)->setName(numberedTag((*pasted)->name(), index));
    parent->xml->appendChild(*pasted);
    Selection& selection = editor_.selection;
    selection.last_nubo_path = parent->pathID;
    selection.last_nubo_path.push_back(index);
    parent->refreshNubo();
    // Must follow the refresh, which builds the component that the new path leads to.
    selection.IDENTIFY_object();
}

} // namespace kestrin
