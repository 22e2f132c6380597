/*
 * Lists a node's attributes in an accordion, with a header wherever the type changes, and hangs
 * the list from a stem. The constructor fills the menu before initialising it, then registers its
 * handler under the accordion's name, which the stem's click event also bears. Which groups are
 * open is kept on the editor, so it outlasts this outline and is applied again to the next one.
 * The registration has to be undone through `unsubscribe` when the panel goes.
 */
#include "ui/editor/panel/AttributeOutline.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "ui/editor/Controls.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"
#include "utils/OstrelTweenManager.hpp"

namespace kestrin {

namespace {

const std::string accordionName = "editor_accordion";
/// From the stem to the groups.
constexpr double indent = 20;

std::shared_ptr<NUBO> makeHeader(const std::string& title, const char* color, double bulletWidth) {
    const auto label = controls::text("nubo_attribute_type_large", title, {6, 3});
    const auto plate = controls::around(controls::tablet("plate", color, 7), label);
    const auto arrow = controls::make("dropdownArrow", "arrow");
    arrow->setPosition({label->x() + label->width() + 10, roundHalfUp(plate->height() / 2)});
    plate->addChild(arrow);
    plate->updateNubo();

    const auto bullet = controls::make("attribute_bullet", "bullet");
    // The menu stands at x = 20 in the outline and the bullet at -20 in its header, so for a
    // header at the menu's left edge the bullet falls on x = 0.
    bullet->setPosition({-indent, plate->height() / 2});
    bullet->setWidth(bulletWidth);
    controls::tint(bullet->childByName("bg"), color);

    const auto header = controls::make("NUBO");
    header->addChild(bullet);
    header->addChild(plate);
    OstrelTweenManager::addTween("CLICK_ON", header.get(), arrow.get(), "{rotation:90, time:0.3}");
    OstrelTweenManager::addTween("CLICK_OFF", header.get(), arrow.get(), "{rotation:0, time:0.3}");
    return header;
}

} // namespace

AttributeOutline::AttributeOutline(OSTREL_EDITOR& editor, const NUBO& node)
    : menu(controls::make<EDITOR_ACCORDION>("EDITOR_ACCORDION", accordionName)), editor_(editor) {
    name = "attribute";
    addGroups(node);
    menu->setPosition({indent, 15});
    menu->initNubo();
    addChild(menu);
    ostrel::addSignal(accordionName, menu.get(), &EDITOR_ACCORDION::handlerNubo);

    // The stem is taken out of its symbol, so that it lies over the bullets.
    stem_ = share(controls::make("attribute_outline")->childByName("bg"));
    addChild(stem_);
    if (stem_)
        controls::onClick(*stem_, &editor, [&editor] { editor.dispatchNuboEvent(accordionName + ":TOGGLE_ALL_OPEN"); });
}

// Compares each entry's type with that of the entry before it, without sorting: the types a, a, b
// give a header before the first and the third entry. A type that comes back later gets a second
// header, which shares its stored state with the first.
void AttributeOutline::addGroups(const NUBO& node) {
    std::string group;
    bool isInExtraSection = false;
    for (const AttributeEntry& entry : node.attribute_list) {
        // A count that has grown by the time the row is made tells that a header was just added;
        // the row then gets the wider spacing of 4 instead of 1.
        const int countBefore = menu->numNodes;
        if (const std::string type = ostrel::getAttributeType(entry.attrib_name); type != group) {
            group = type;
            isInExtraSection = false;
            addHeader(group, false);
        }
        if (entry.isExtraParam && !isInExtraSection) {
            isInExtraSection = true;
            addHeader(group, true);
        }
        const auto& row = attribute_nodes.emplace_back(std::make_shared<AttributeRow>(editor_, entry));
        row->setField("accordion_depth", 1);
        row->setField("spacing", menu->numNodes != countBefore ? 4 : 1);
        controls::append(*menu, row);
    }
}

void AttributeOutline::addHeader(const std::string& type, bool isExtra) {
    // The key of the stored state. For the type "parameters" the extra section has the key "extra
    // parameters", which the click handler below spells out, and the name
    // "group_extra_parameters".
    const std::string key = isExtra ? "extra " + type : type;
    const auto header =
        makeHeader((isExtra ? "ADDITIONAL " : "") + toUpper(type), colorsOf(type).dark, isExtra ? 2 * indent : indent);
    header->name = "group_" + replaceAll(key, " ", "_");
    header->setField("accordion_depth", 0);
    header->setField("spacing", 4);
    // Connected before the accordion's own handler, and so called before the group changes.
    controls::onClick(*header, this, [this, &header = *header, key] { CLICK_attributeType(header, key); });
    // The state is set before the header joins the menu, and the menu is initialised after that,
    // so a group left open starts open.
    if (editor_.attributeTypeState[key]) {
        header->setField("state", 1);
        header->tweenNubo("CLICK_ON");
    }
    controls::append(*menu, header);
}

void AttributeOutline::CLICK_attributeType(const NUBO& header, const std::string& key) {
    // The field still holds the state before the click: 0 means that the group is about to open
    // and stores true, 1 stores false.
    const bool opens = header.getField("state")->toNumber() == 0;
    editor_.attributeTypeState[key] = opens;
    // Closing the parameters also records their extra section as closed; opening them leaves its
    // record alone.
    if (key == "parameters" && !opens)
        editor_.attributeTypeState["extra parameters"] = false;
}

std::shared_ptr<TEXT_INPUT> AttributeOutline::initField() const {
    std::shared_ptr<TEXT_INPUT> field;
    // The loop runs to the end, so of a plain INIT and one for the present language the later in
    // the list wins. Names are compared as they were when the row was built, not as typed since.
    for (const auto& row : attribute_nodes) {
        if (row->entry.attrib_name == "INIT" || row->entry.attrib_name == "INIT+" + toUpper(ostrel::lang))
            field = row->valueField();
    }
    return field;
}

void AttributeOutline::fitStem() {
    if (stem_)
        stem_->setHeight(menu->y() + menu->height());
}

void AttributeOutline::unsubscribe() {
    ostrel::removeSignal(accordionName, menu.get(), &EDITOR_ACCORDION::handlerNubo);
}

} // namespace kestrin
