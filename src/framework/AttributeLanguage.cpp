/*
 * Carries out the attributes of a layout element on a component and the clips inside it.
 * parseXMLAttributes takes each name apart, drops those meant for another language, filter, pass
 * or component, and resolves the target to a clip. carryOut then looks the kind up in a table of
 * handlers, and hands whatever is not there to the tween manager. Handlers often leave their data
 * in fields of the clip, where a later click can find it.
 */
#include "framework/ostrel.hpp"

#include "framework/AttributeName.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TreeSearch.hpp"
#include "runtime/io/XmlElement.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Library.hpp"
#include "utils/OstrelTweenManager.hpp"
#include "utils/StageManager.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// One attribute that is addressed to the component being built, or to a clip inside it.
struct Instruction {
    // All four are references, valid only while the attribute is carried out. A handler that
    // connects a callback must capture the clip, not the instruction.
    NUBO& component;
    Clip& focus;
    const AttributeName& name;
    const std::string& value;
};

/// The component whose disposal takes this clip away.
NUBO& ownerOf(Clip& focus) {
    // The result is not checked: the focus is the component itself or lies below it, so there is a
    // NUBO to find.
    return *findUpwards<NUBO>(&focus);
}

void setDepth(const Instruction& instruction) {
    if (auto* parent = instruction.component.parent())
        parent->setChildIndex(&instruction.component, toInt(parseNumber(instruction.value)));
}

// The value is an anchor and up to four numbers. Missing offsets count as 0, missing sizes as -1.
void anchorToStage(const Instruction& instruction) {
    const auto words = split(instruction.value, " ");
    const auto number = [&](std::size_t index, double absent) {
        return index < words.size() ? parseNumber(words[index]) : absent;
    };
    Clip& focus = instruction.focus;
    // Takes the clip off the stage manager's list when its owner is disposed, so that no later
    // resize places a clip that has gone.
    ownerOf(focus).disposed.connect(&focus, [&focus] { ostrel::stageManager->removeItem(focus); });
    ostrel::stageManager->addItem(focus, words[0], number(1, 0), number(2, 0), number(3, -1), number(4, -1));
    ostrel::stageManager->init();
}

void setMember(const Instruction& instruction) {
    const std::string& value = instruction.value;
    // Only the exact word "false" becomes a boolean; "true" and numbers are stored as text.
    if (!instruction.name.property.empty())
        instruction.focus.setField(instruction.name.property, value == "false" ? Value(false) : Value(value));
}

void addMouseCommand(const Instruction& instruction) {
    if (auto* focus = dynamic_cast<NUBO*>(&instruction.focus))
        ostrel::addDispatchEvent(*focus, instruction.name.kind, instruction.value);
}

// Sent by the component, even if the target led to a clip inside it.
void dispatchNow(const Instruction& instruction) {
    instruction.component.dispatchNuboEvent(instruction.value);
}

// The handler is a plain function that captures nothing, so callers put what it needs into the
// clip's fields.
void handleClicks(Clip& focus, void (*handler)(MouseEvent&)) {
    focus.buttonMode = true;
    focus.on(Mouse::Click).connect(handler);
}

// Edits a copy of the list, so it has to be written back.
void appendToField(Clip& focus, std::string_view field, Value item) {
    Value list = focus.getField(field).value_or(Value());
    list.editList().push_back(std::move(item));
    focus.setField(field, list);
}

// One clip can collect several calls. Both lists grow by one entry each time, so the same index
// gives a function and its arguments: "a|b" adds the list of "a" and "b".
void addScriptCall(const Instruction& instruction) {
    const auto arguments = split(instruction.value, "|");
    appendToField(instruction.focus, "CLICK_JS_params", Value::List(arguments.begin(), arguments.end()));
    appendToField(instruction.focus, "CLICK_JS_function", instruction.name.property);
    handleClicks(instruction.focus, ostrel::clickCallJavascript);
}

void addLink(const Instruction& instruction) {
    const auto words = split(instruction.value, " ");
    instruction.focus.setField("url_link", words[0]);
    instruction.focus.setField("window_type", words.size() > 1 ? words[1] : "_blank");
    handleClicks(instruction.focus, ostrel::clickLink);
}

void addClipboardCopy(const Instruction& instruction) {
    instruction.focus.setField("clipboard_value", instruction.value);
    handleClicks(instruction.focus, ostrel::clickCopyToClipboard);
}

// Entries may be left off from the end: "10,20,300" sets position and width and keeps the mask's
// own height. A single entry sets nothing.
void placeMask(Clip& mask, const std::string& rectangle) {
    const auto entries = split(rectangle, ",");
    if (entries.size() > 1)
        mask.setPosition({parseNumber(entries[0]), parseNumber(entries[1])});
    if (entries.size() > 2)
        mask.setWidth(entries[2] == "stageWidth" ? ostrel::stage->stageWidth() : parseNumber(entries[2]));
    if (entries.size() > 3)
        mask.setHeight(entries[3] == "stageHeight" ? ostrel::stage->stageHeight() : parseNumber(entries[3]));
}

// The value is a library id, a space and a rectangle. The mask becomes a sibling of the focus, so
// a focus without a parent gets none.
void addMask(const Instruction& instruction) {
    Clip& focus = instruction.focus;
    if (!focus.parent())
        return;
    const std::string id = pieceOf(instruction.value, " ", 0);
    const auto mask = Library::getAsset(id);
    mask->mouseEnabled = false;
    mask->setCacheAsBitmap(true);
    placeMask(*mask, pieceOf(instruction.value, " ", 1));
    focus.parent()->addChild(mask);
    // The mask lies beside the focus, not in it, and would otherwise outlast the component.
    ownerOf(focus).disposed.connect(mask.get(), &Clip::removeFromParent);

    focus.setCacheAsBitmap(true);
    // The flag turns the roles round: the focus then cuts out the asset.
    if (instruction.name.hasFlag)
        mask->setMask(&focus);
    else
        focus.setMask(mask.get());
    // It answers as long as it masks the focus, or is masked by it, from its place in the tree.
    focus.holdMember(id, mask, [&focus](const Object& held) {
        const auto& clip = static_cast<const DisplayObject&>(held);
        return clip.parent() && (focus.mask() == &clip || clip.mask() == &focus);
    });
}

void addTween(const Instruction& instruction) {
    const auto& [component, focus, name, value] = instruction;
    // The dot in front matters because getChildByPath skips the first step: "icon" becomes ".icon"
    // and finds that child, while an empty property gives the component itself.
    OstrelTweenManager::addTween(name.kind, dynamic_cast<NUBO*>(&focus),
                                 ostrel::getChildByPath(component, "." + name.property), value, name.hasFlag);
}

// Keeps definitions from being taken for tweens to add; parseXMLAttributes has stored the TWEEN
// ones already.
void doNothing(const Instruction&) {}

struct Kind {
    std::string_view name;
    void (*apply)(const Instruction&);
    // When false, a name with a language code does not reach this handler and goes to addTween.
    bool takesLanguage = true;
};

/// Every kind that is not listed here names a tween type.
constexpr Kind specialKinds[] = {
    {"INDEX", setDepth, false},
    {"STAGE", anchorToStage, false},
    {"PARAM", setMember},
    {"PROPERTY", setMember},
    {"EVENT", setMember},
    {"CLICK_DISPATCH", addMouseCommand},
    {"ROLL_OVER_DISPATCH", addMouseCommand},
    {"ROLL_OUT_DISPATCH", addMouseCommand},
    {"MOUSE_DOWN_DISPATCH", addMouseCommand},
    {"MOUSE_UP_DISPATCH", addMouseCommand},
    {"CLICK_DEEPLINK", addMouseCommand},
    {"DISPATCH", dispatchNow},
    {"CLICK_JS", addScriptCall},
    {"MASK", addMask},
    {"LINK", addLink},
    {"CLIPBOARD", addClipboardCopy},
    {"TWEEN", doNothing},
    {"CUSTOM_EASE", doNothing},
};

void carryOut(const Instruction& instruction) {
    const auto* kind = std::ranges::find(specialKinds, instruction.name.kind, &Kind::name);
    if (kind != std::end(specialKinds) && (kind->takesLanguage || !instruction.name.language))
        kind->apply(instruction);
    else
        addTween(instruction);
}

bool addresses(const AttributeName& name, const NUBO& component, ostrel::Pass pass) {
    // An empty target counts only in the Self pass and "*" only in the other, but the component's
    // own name is accepted in both.
    return name.target == (pass == ostrel::Pass::Self ? "" : "*") || name.head() == component.name;
}

} // namespace

void ostrel::parseXMLAttributes(NUBO& component, const XmlElement& element, std::optional<std::string_view> filter,
                                Pass pass) {
    const std::string language = toUpper(lang);
    // A copy, since an attribute can send commands, and a rebuild in debug mode reorders the element's own list.
    const auto attributes = element.attributes();
    for (const auto& [text, value] : attributes) {
        const AttributeName name(text);
        // Stored before the tests below, so a definition is kept whatever the filter or the
        // component.
        if (name.kind == "TWEEN" && !name.language)
            tweens[name.target] = value;

        // Compares the raw text before the first dash, language included: the filter "PARAM" lets
        // "PARAM-x" through but not "PARAM+FR-x".
        const bool passesFilter = !filter || *filter == text.substr(0, text.find('-'));
        if (!passesFilter || name.language.value_or(language) != language || !addresses(name, component, pass))
            continue;
        if (const auto focus = share(getChildByPath(component, name.target)))
            carryOut({component, *focus, name, value});
    }
}

// The first step stands for the component itself and is not looked up: "title.icon" gives its
// child icon, while "" and "*" give the component. Unknown steps are passed over; a child that is
// no Clip ends the search with null.
Clip* ostrel::getChildByPath(Clip& component, std::string_view path) {
    const auto steps = split(path, ".");
    Clip* node = &component;
    for (auto step = steps.begin() + 1; node && step != steps.end(); ++step) {
        if (auto* child = step->empty() ? nullptr : node->childByName(*step))
            node = dynamic_cast<Clip*>(child);
    }
    return node;
}

} // namespace kestrin
