/*
 * Builds the box for the selected node: a name field and a type field side by side, tabs above
 * them and add buttons below. The type field is also the header of a dropdown that lists the
 * linkage ids. The constructor makes all parts before it measures and places them, and `layOut`
 * has to run again whenever a field's width has changed. Clicks on the buttons and on the list go
 * to the edits object, while the typed texts are read from the fields.
 */
#include "ui/editor/panel/CurrentNodeBox.hpp"

#include "framework/ElementTag.hpp"
#include "framework/ostrel.hpp"
#include "ui/core/LAYOUT_HORIZONTAL.hpp"
#include "ui/editor/Controls.hpp"
#include "ui/editor/EDITOR_DROPDOWN.hpp"
#include "ui/editor/EditorTables.hpp"
#include "ui/editor/Edits.hpp"
#include "utils/OstrelTweenManager.hpp"

namespace kestrin {

namespace {

/// The picker's choice reaches the type field because both bear this name.
const std::string typeKey = "current_node_library";

std::shared_ptr<TABLET> makeTypeItem(const std::string& type, int index) {
    const auto label = controls::text("nubo_code", type, {10, 2});
    // Width and wrapping are set before the tablet is put around the label, so a long type name
    // breaks into lines within 150 instead of widening the list.
    label->_width = 150;
    label->_wordWrap = true;
    const auto item = controls::around(controls::tablet("type_" + type, palette::color_bg, 0), label);
    // All items share one click handler, so each carries its own index and type name as fields.
    item->setField("data_id", index);
    item->setField("data_text", type);
    OstrelTweenManager::addTween("ROLL_OVER", item.get(), item->bg.get(),
                                 std::string("{tint:\"") + palette::color_tab + "\", time:0.2}");
    OstrelTweenManager::addTween("ROLL_OUT", item.get(), item->bg.get(), "{tint:null, time:0.2}");
    return item;
}

std::shared_ptr<NUBO> makeAddButton(std::string name) {
    const auto button = controls::make("nubo_add_node", std::move(name));
    controls::tint(button->childByName("bg"), palette::color_type);
    return button;
}

} // namespace

CurrentNodeBox::CurrentNodeBox(Edits& edits, const NUBO& node)
    : add_node(makeAddButton("add_node")), add_attribute(makeAddButton("add_attribute")) {
    name = "current_node";
    // Added first, so that it lies beneath the fields and an open type list covers it; the other
    // button is added last and lies on top.
    addChild(add_attribute);
    addTabs();
    addFields(edits, node);
    addChild(add_node);
    controls::onClick(*add_node, &edits, &Edits::CLICK_add_node);
    controls::onClick(*add_attribute, &edits, &Edits::CLICK_add_attribute);

    // Set once, from the height that the holder has here; `layOut` moves this button only
    // sideways.
    add_attribute->setY(typeHolder_->y() + typeHolder_->height());
    layOut();
    // Comes after the layout, because the buttons count towards the bounds. With a lower edge at
    // 60 the box goes to y = -65, so that it ends 5 above the panel's origin.
    setPosition({10, -localBounds().bottom() - 5});
}

void CurrentNodeBox::addTabs() {
    node_type = controls::tab("node_type", "current");
    node_type->buttonMode = true;
    node_type->on(Mouse::RollOver).connect(this, [this] { controls::relabelTab(*node_type, "drag &amp; drop"); });
    node_type->on(Mouse::RollOut).connect(this, [this] { controls::relabelTab(*node_type, "current"); });
    node_type_library = controls::tab("node_type_library", "component");
    addChild(node_type);
    addChild(node_type_library);
}

void CurrentNodeBox::addFields(Edits& edits, const NUBO& node) {
    const ElementTag tag(node.fullname);
    nameField_ = controls::input("current_node_name", node.fullname + "0", "nubo_node", tag.nameID, {20, 10});
    nameBox_ = controls::nameBox(nameField_);
    // A tag of one word has no library part of its own to show, so the field reads "NUBO".
    typeField_ = controls::input(typeKey, typeKey, "nubo_node", tag.isOneWord ? "NUBO" : tag.libraryID, {20, 10});
    typeHeader_ = controls::around(controls::tablet("header", palette::color_tab), typeField_);

    typeHolder_ = controls::make("NUBO", "type_holder");
    typeHolder_->addChild(makeTypePicker(edits));
    // Centres the holder on the name box: heights of 40 and 30 give y = 5. The picker must already
    // be inside, or the holder would have no height to measure.
    typeHolder_->setY(nameBox_->height() / 2 - typeHolder_->height() / 2);

    const auto row = controls::make<LAYOUT_HORIZONTAL>("LAYOUT_HORIZONTAL", "LAYOUT_current_node");
    row->_spacing = 5;
    controls::append(*row, nameBox_);
    controls::append(*row, typeHolder_);
    row->initNubo();
    addChild(row);
}

std::shared_ptr<NUBO> CurrentNodeBox::makeTypePicker(Edits& edits) const {
    const auto linkage_dropdown = controls::make<EDITOR_DROPDOWN>("EDITOR_DROPDOWN", typeKey);
    linkage_dropdown->_maxScroll = 10;
    // The header goes in before the items, so `typeHeader_` must be set before this method is
    // called. The dropdown is initialised only once it has all its items.
    controls::append(*linkage_dropdown, typeHeader_);
    for (int index = 0; const std::string& type : ostrel::linkage_ids) {
        const auto item = makeTypeItem(type, index++);
        controls::onClick(*item, &edits, &Edits::CLICK_dropdown);
        controls::append(*linkage_dropdown, item);
    }
    linkage_dropdown->initNubo();
    return linkage_dropdown;
}

void CurrentNodeBox::layOut() {
    // With a name box 120 wide the middle is 60. If the type holder then starts at 125 and its
    // header is 80 wide, the type's tab and button are centred on 165. The header is measured
    // rather than the holder, so the list's width does not count.
    const double middleOfName = nameBox_->width() / 2;
    controls::placeTab(*node_type, middleOfName);
    controls::placeTab(*node_type_library, middleOfType());
    add_node->setPosition({middleOfName, nameBox_->height()});
    add_attribute->setX(middleOfType());
}

} // namespace kestrin
