/*
 * Builds one attribute's row from left to right: the delete button, the name field, the value
 * field and, for a name without "+", the language button. The row changes nothing in the node
 * itself: its buttons pass the row to the editor's edits, which can read the typed texts and the
 * original entry from it.
 */
#include "ui/editor/panel/AttributeRow.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/text/Paragraph.hpp"
#include "ui/core/LAYOUT_HORIZONTAL.hpp"
#include "ui/editor/Controls.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

namespace kestrin {

namespace {

constexpr double buttonY = 4;

std::shared_ptr<TEXT_INPUT> makeField(int& counter, std::string cssTag, std::string content) {
    // Each field gets its own number and the name of the field made next. With the counter at 6,
    // the name field is "tf_6" followed by "tf_7", the value field "tf_7" followed by "tf_8", and
    // the next row starts at 8. This relies on the name field being declared, and so initialised,
    // before the value field.
    const int number = counter++;
    return controls::input("tf_" + std::to_string(number), "tf_" + std::to_string(number + 1), std::move(cssTag),
                           std::move(content), {8, 2});
}

std::shared_ptr<NUBO> makeLanguageButton(std::string_view color) {
    const auto icon = controls::make("language_icon");
    icon->setPosition({2, 2});
    controls::tint(icon->childByName("bg"), color);
    const auto button = controls::around(controls::tablet("language_btn", "0xFFFFFF"), icon);
    button->setField("_padding", 3);
    button->setY(buttonY);
    return button;
}

} // namespace

AttributeRow::AttributeRow(OSTREL_EDITOR& editor, const AttributeEntry& attribute)
    : entry(attribute), nameField_(makeField(editor.debug_tf_counter, "nubo_attributes", entry.attrib_name)),
      valueField_(makeField(editor.debug_tf_counter, "nubo_code", entry.attrib_value)) {
    name = "row_" + entry.attrib_name;
    const AttributeColors& colors = colorsOf(ostrel::getAttributeType(entry.attrib_name));
    const auto layout = controls::make<LAYOUT_HORIZONTAL>("LAYOUT_HORIZONTAL", "attribute_layout");

    const auto deleteButton = controls::make("delete_icon", "delete_btn");
    deleteButton->setY(buttonY);
    controls::onClick(*deleteButton, this, [this, &editor] { editor.edits.DELETE_data_attribute(*this); });
    controls::append(*layout, deleteButton);
    controls::append(*layout, controls::around(controls::tablet("target_attrib", colors.light), nameField_));
    // Has to follow the name box, since a child added later lies above the earlier ones.
    deleteButton->setTopMost();

    const auto valueBox = controls::around(controls::tablet("target_attrib_value", palette::color_bg), valueField_);
    valueBox->setField("_padding", 1);
    controls::append(*layout, valueBox);

    // A name such as "INIT+EN" already has its suffix, so it gets no button to split it.
    if (!contains(entry.attrib_name, "+")) {
        const auto languageButton = makeLanguageButton(colors.dark);
        controls::onClick(*languageButton, this, [this, &editor] { editor.edits.CLICK_lang(*this); });
        controls::append(*layout, languageButton);
    }
    layout->initNubo();
    addChild(layout);
}

const std::string& AttributeRow::value() const {
    // A value read as "a\rb" is shown as "a\nb"; untouched, it returns "a\rb", while any real
    // change returns the typed text. The reference points into this row, so it must not outlive
    // the row.
    return typedValue() == normalizeText(entry.attrib_value) ? entry.attrib_value : typedValue();
}

} // namespace kestrin
