/*
 * Writes an element tree as indented text, going down through the children. For each element a
 * fresh component is made, and its untouched fields show which attributes merely repeat a default.
 * Each fresh child gets the fresh parent above it, so the chain leads up to the loader, if one was
 * given.
 */
#include "ui/editor/LayoutWriter.hpp"

#include "framework/AttributeName.hpp"
#include "framework/ElementTag.hpp"
#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/io/XmlElement.hpp"
#include "ui/editor/Controls.hpp"

#include <utility>

namespace kestrin {

namespace {

const std::string lineEnd = "\r\n";

/// "&" comes first, so that no reference is escaped twice. A reader makes each tab and line break written in a value a
/// blank, so those that a value holds go out as references.
constexpr std::pair<std::string_view, std::string_view> escapes[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {"\"", "&quot;"}, {"\t", "&#9;"}, {"\n", "&#10;"}, {"\r", "&#13;"},
};

std::string escaped(std::string_view value) {
    std::string text(value);
    for (const auto& [plain, reference] : escapes)
        text = replaceAll(text, plain, reference);
    return text;
}

/// A component that holds its class's defaults and knows its place, but is never started.
std::shared_ptr<NUBO> makeFresh(const std::shared_ptr<XmlElement>& element, NUBO* parent, int index) {
    const ElementTag tag(element->name());
    const auto fresh = controls::make(tag.libraryID, tag.name);
    fresh->xml = element;
    fresh->id = index;
    fresh->setParentNubo(parent);
    return fresh;
}

// INIT is compared by its exact spelling, so "{x:0,y:0}" without the blank is written out. Names
// that are not in short form, or that carry a language, never count as defaults.
bool isDefault(const NUBO& fresh, const XmlAttribute& attribute) {
    const AttributeName name(attribute.name);
    if (attribute.name == "INIT")
        return attribute.value == "{x:0, y:0}";
    if (!name.isShortForm || name.language)
        return false;
    // An unknown property gives an empty Value, which matches no branch below, so its attribute is
    // kept.
    const Value field = fresh.getField(name.property).value_or(Value());
    // Numbers are compared by value, not by spelling.
    if (field.isNumber())
        return field.toNumber() == parseNumber(attribute.value);
    return (field.isText() || field.isBool()) && field.toText() == attribute.value;
}

// Equalling the default is not enough: when wouldDefaultOverride holds for the name, the attribute
// must be written even so.
bool canBeLeftOut(const NUBO& fresh, const XmlAttribute& attribute) {
    return isDefault(fresh, attribute) && !ostrel::wouldDefaultOverride(fresh, {attribute.name, {}, {}});
}

void write(std::string& code, NUBO& fresh, const std::string& indent) {
    const XmlElement& element = *fresh.xml;
    code += indent + "<" + element.name() + lineEnd;
    for (const XmlAttribute& attribute : element.attributes()) {
        if (!canBeLeftOut(fresh, attribute))
            code += indent + "\t" + attribute.name + "=\"" + escaped(attribute.value) + "\"" + lineEnd;
    }
    const bool hasChildren = !element.children().empty();
    code += indent + (hasChildren ? "\t>" : "\t/>") + lineEnd + lineEnd;
    // The temporary child component lives until the call returns, so the parent pointers of
    // everything written below it stay valid.
    for (int index = 0; const auto& child : element.children())
        write(code, *makeFresh(child, &fresh, index++), indent + "\t");
    if (hasChildren)
        code += indent + "</" + element.name() + ">" + lineEnd + lineEnd;
}

} // namespace

std::string BUILD_ostrel_file(const std::shared_ptr<XmlElement>& root, NUBO* loader) {
    std::string new_ostrel_code;
    write(new_ostrel_code, *makeFresh(root, loader, 0), "");
    return new_ostrel_code;
}

} // namespace kestrin
