/*
 * Keeps a node's attributes complete and in order for editing, mostly in debug mode only.
 * Attributes are classed by words in their kind, and the class gives a base priority.
 * addDefaultAttributes writes declared defaults into the node's XML unless something already sets
 * the same thing; sortAttributes rebuilds attribute_list from that XML and writes the sorted order
 * back. The XML and the list therefore agree only after a sort.
 */
#include "framework/ostrel.hpp"

#include "framework/AttributeName.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"
#include "ui/core/NUBO.hpp"

#include <algorithm>
#include <tuple>

namespace kestrin {

namespace {

struct Category {
    std::string_view name;
    /// Its attributes' priorities count up from here.
    int base;
    /// A kind that contains one of these belongs to the first category that lists it.
    std::vector<std::string_view> words;
};

// The order decides: "CLICK_DISPATCH" contains both DISPATCH and CLICK, and is functionality
// because that row comes first. The last row's empty word is found in every kind, so it must stay
// last, and a search always succeeds. A row without words is never chosen.
const Category categories[] = {
    {"new", -100, {"new_attribute_"}},
    {"functionality", 400, {"DISPATCH", "LINK", "CLICK_JS", "CLIPBOARD"}},
    {"mouse effects", 300, {"ROLL_OVER", "ROLL_OUT", "MOUSE_DOWN", "MOUSE_UP", "CLICK"}},
    {"parameters", 700, {"PARAM"}},
    {"events", 200, {"EVENT"}},
    {"properties", 500, {"PROPERTY"}},
    {"initializations", 0, {}},
    {"variables", -50, {"TWEEN", "CUSTOM_EASE"}},
    {"animations", 100, {""}},
};

// Puts a parameter that the node does not declare at 700 + 600 = 1300, behind those declared with
// less than 600.
constexpr int undeclaredPriority = 600;

const Category& categoryOf(std::string_view attribute) {
    const auto kind = attribute.substr(0, attribute.find('-'));
    const auto isInKind = [&](std::string_view word) { return contains(kind, word); };
    return *std::ranges::find_if(
        categories, [&](const Category& category) { return std::ranges::any_of(category.words, isInKind); });
}

// Matches by the second word alone, whatever the kind, and the last match wins. Entries without a
// priority are skipped, so the caller may read it unchecked.
const ParameterEntry* declarationOf(const NUBO& node, const std::string& attribute) {
    const std::string member = pieceOf(attribute, "-", 1);
    const ParameterEntry* found = nullptr;
    for (const auto& entry : node.parameterArray) {
        if (entry->priority && pieceOf(entry->name, "-", 1) == member)
            found = entry.get();
    }
    return found;
}

/// The later attribute wins when a layout is read, so a plain attribute must stay ahead of its translations.
bool sortsBefore(const AttributeEntry& one, const AttributeEntry& other) {
    // "PARAM-_content" and "PARAM+FR-_content" share one declaration and so one priority; the "+"
    // then puts the translation second, and the name settles what is left.
    const auto key = [](const AttributeEntry& entry) {
        return std::tuple(entry.priority, contains(entry.attrib_name, "+"), std::string_view(entry.attrib_name));
    };
    return key(one) < key(other);
}

// True for a short PARAM or EVENT whose member is absent or null on the node. PROPERTY and
// translated attributes are spared.
bool namesMissingMember(const NUBO& node, const XmlAttribute& attribute) {
    const AttributeName name(attribute.name);
    return name.isShortForm && name.kind != "PROPERTY" && !name.language &&
           node.getField(name.property).value_or(Value()).isNull();
}

bool isGivenPerLanguage(const XmlElement& element, const std::string& attribute) {
    return std::ranges::any_of(
        ostrel::langArray, [&](const std::string& code) { return element.hasAttribute(inLanguage(attribute, code)); });
}

/// Whether `given` sets something that the declared attribute sets too. The default "INIT" sets the position.
bool competes(const AttributeName& given, const AttributeName& declared) {
    // PARAM, PROPERTY and EVENT all set members, so the same member competes across the three
    // kinds.
    if (declared.isParameter())
        return given.isParameter() && given.property == declared.property;
    if (given.isParameter())
        return given.property == "x" || given.property == "y";
    // Only the kind's part before a dot counts, so "INIT.x" competes with a declared "INIT",
    // provided that it names no property.
    return given.kind == "STAGE" || (pieceOf(given.kind, ".", 0) == declared.kind && given.property.empty());
}

} // namespace

std::string ostrel::getAttributeType(std::string_view name) {
    // Outside debug mode every name gets the same answer without a search.
    return std::string(isDebugMode ? categoryOf(name).name : "animations");
}

// Looks in two places: the parent's element, for attributes aimed at "*" or at this node's name,
// and the node's own element, for the same member under another kind, such as PROPERTY-x against a
// declared PARAM-x. The same name on the node itself is left for the caller to test.
bool ostrel::wouldDefaultOverride(const NUBO& node, const ParameterEntry& entry) {
    const AttributeName declared(entry.name);
    const auto setByParent = [&](const XmlAttribute& attribute) {
        const AttributeName given(attribute.name);
        return (given.target == "*" || given.target == node.name) && competes(given, declared);
    };
    const auto setUnderAnotherKind = [&](const XmlAttribute& attribute) {
        const AttributeName given(attribute.name);
        return given.isShortForm && given.kind != declared.kind && competes(given, declared);
    };
    const NUBO* parent = node.parentNubo();
    return (parent && parent->xml && std::ranges::any_of(parent->xml->attributes(), setByParent)) ||
           (node.xml && std::ranges::any_of(node.xml->attributes(), setUnderAnotherKind));
}

void ostrel::addDefaultAttributes(NUBO& node) {
    if (!isDebugMode || !node.xml)
        return;
    XmlElement& element = *node.xml;
    auto attributes = element.attributes();
    // Done before defaults are added, on a copy that is then set back in one go.
    std::erase_if(attributes, [&](const XmlAttribute& attribute) { return namesMissingMember(node, attribute); });
    element.setAttributes(std::move(attributes));

    for (const auto& entry : node.parameterArray) {
        // A translation already supplies the value, so the plain default is left out. The mark
        // stays on the entry after this call.
        if (isGivenPerLanguage(element, entry->name))
            entry->deletable = true;
        if (!entry->deletable && !element.hasAttribute(entry->name) && !wouldDefaultOverride(node, *entry))
            element.setAttribute(entry->name, entry->value.toText());
    }
}

void ostrel::sortAttributes(NUBO& node, bool refresh) {
    if (!isDebugMode || !node.xml)
        return;
    node.attribute_list.clear();
    std::map<std::string_view, int> counts;
    for (const auto& [name, value] : node.xml->attributes()) {
        const Category& category = categoryOf(name);
        AttributeEntry entry{category.base, name, value};
        if (category.name != "parameters") {
            // Counting up keeps the element's own order within a category: the first two
            // animations get 101 and 102.
            entry.priority += ++counts[category.name];
        } else if (const auto* declared = declarationOf(node, name)) {
            entry.priority += *declared->priority;
            entry.isExtraParam = declared->isExtraParam;
        } else {
            entry.priority += undeclaredPriority;
        }
        node.attribute_list.push_back(std::move(entry));
    }
    std::ranges::sort(node.attribute_list, sortsBefore);

    std::vector<XmlAttribute> sorted;
    for (const auto& entry : node.attribute_list)
        sorted.push_back({entry.attrib_name, entry.attrib_value});
    // Reorders the element's own list, so a loop over that list must not be running meanwhile.
    node.xml->setAttributes(std::move(sorted));
    if (refresh)
        node.refreshNubo();
}

void ostrel::addNewNode(NUBO& node) {
    if (!node.xml)
        return;
    node.xml->appendChild(std::make_shared<XmlElement>("NUBO-new"));
    node.refreshNubo();
}

void ostrel::addNewAttribute(NUBO& node) {
    if (!node.xml)
        return;
    // Starts one past the list and moves on while the name is taken, so no attribute is
    // overwritten: with three listed it tries new_attribute_4, then 5.
    std::size_t number = node.attribute_list.size() + 1;
    const auto placeholder = [&] { return "new_attribute_" + std::to_string(number); };
    while (node.xml->hasAttribute(placeholder()))
        ++number;
    node.xml->setAttribute(placeholder(), "");
    // The placeholder falls into the category with the lowest base, so it comes out at the top.
    // Outside debug mode this call does nothing, but the attribute has been added.
    sortAttributes(node);
}

} // namespace kestrin
