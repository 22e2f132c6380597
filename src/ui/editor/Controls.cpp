/*
 * Builds and adjusts the small display pieces of the editor: labels, input boxes, tablets, tabs
 * and connector lines. `text`, `input` and `tablet` only set parameters, while `around` starts the
 * content, appends it to the tablet and then starts the tablet. `nameBox` and `tab` go through
 * `around`, so what they return is already started. A line comes without a shape until `drawLine`
 * gives it one.
 */
#include "ui/editor/Controls.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/EditorTables.hpp"

#include <algorithm>

namespace kestrin {

namespace controls {

namespace {

// How far a tab reaches below 0, behind its box. A tab 30 high is placed at y = 12 - 30 = -18.
constexpr double hiddenFootOfTab = 12;

void ROLL_OVER_parent_line(MouseEvent& event) {
    tweens().to(*event.currentTarget, 0.5, {{"tint", 0xFF0000}});
}

void ROLL_OUT_parent_line(MouseEvent& event) {
    tweens().to(*event.currentTarget, 0.5, {{"tint", nullptr}});
}

} // namespace

// The id doubles as the slot number. A holder that counts 3 nodes puts the member into slot 3 and
// then counts 4; a count below 0 is taken as 0.
void append(NUBO& holder, const std::shared_ptr<NUBO>& member) {
    member->id = std::max(holder.numNodes, 0);
    holder.numNodes = member->id + 1;
    holder.setSlot(member->id, member);
    holder.addChild(member);
}

std::shared_ptr<TEXT> text(std::string cssTag, std::string content, Point position) {
    const auto label = make<TEXT>("TEXT", "tf");
    label->_cssTag = std::move(cssTag);
    label->_content = std::move(content);
    label->setPosition(position);
    return label;
}

std::shared_ptr<TEXT_INPUT> input(std::string name, std::string nameID, std::string cssTag, std::string content,
                                  Point position) {
    // An input without content would show what an earlier one left under its key.
    ostrel::globalData[nameID].data_text = content;
    const auto field = make<TEXT_INPUT>("TEXT_INPUT", std::move(name));
    // `nameID` and `content` are moved from here on, so the entry in the global data has to be
    // written before.
    field->nameID = std::move(nameID);
    field->_cssTag = std::move(cssTag);
    field->_content = std::move(content);
    field->_wordWrap = false;
    field->setPosition(position);
    return field;
}

std::shared_ptr<TABLET> tablet(std::string name, std::string color, double corner) {
    const auto box = make<TABLET>("TABLET", std::move(name));
    box->_color = std::move(color);
    box->_corner = corner;
    return box;
}

// The click handler keeps a plain pointer to the field. The field is also the receiver of the
// connection, which ties the handler to its lifetime.
std::shared_ptr<TABLET> around(std::shared_ptr<TABLET> tablet, const std::shared_ptr<NUBO>& content) {
    content->initNubo();
    append(*tablet, content);
    tablet->initNubo();
    // An empty field is a few pixels wide, so the whole box has to take the click.
    if (const auto* field = dynamic_cast<TEXT_INPUT*>(content.get()))
        tablet->on(Mouse::Click).connect(field, [field] { ostrel::stage->setFocus(field->txt.get()); });
    return tablet;
}

std::shared_ptr<TABLET> nameBox(const std::shared_ptr<NUBO>& content) {
    const auto box = tablet("node_name", palette::color_bg);
    box->_gradientColors = palette::color_bg_gradient;
    box->_gradientAlphas = "1 1";
    box->_gradientRatios = "150 255";
    box->_gradientRotation = 90;
    return around(box, content);
}

// A tab's label ends in an empty line, which is the part that lies behind the box.

std::shared_ptr<TABLET> tab(std::string name, const std::string& label) {
    return around(tablet(std::move(name), palette::color_type), text("nubo_node_type", label + "\r", {3, 1}));
}

void relabelTab(TABLET& tab, const std::string& label) {
    // Relies on the name "tf" that `text` gives its label, and repeats the line end that `tab`
    // adds, so that the tab keeps its hidden foot.
    tab.childAs<TEXT>("tf")->updateContent(label + "\r");
}

void placeTab(TABLET& tab, double centreX) {
    tab.setPosition({centreX - tab.width() / 2, hiddenFootOfTab - tab.height()});
}

std::shared_ptr<Clip> line(std::string name) {
    const auto connector = std::make_shared<Clip>();
    connector->name = std::move(name);
    connector->on(Mouse::RollOver).connect(&ROLL_OVER_parent_line);
    connector->on(Mouse::RollOut).connect(&ROLL_OUT_parent_line);
    return connector;
}

void drawLine(Clip& line, double thickness, Point from, Point to) {
    Graphics& graphics = line.graphics();
    // Without this, a line drawn again for new end points would still show the old stroke.
    graphics.clear();
    graphics.lineStyle(thickness, toColor(parseNumber(palette::color_lines)));
    graphics.moveTo(from);
    graphics.lineTo(to);
}

void tint(DisplayObject* object, std::string_view color) {
    if (object)
        object->setTint({toColor(parseNumber(color)), 1});
}

} // namespace controls

} // namespace kestrin
