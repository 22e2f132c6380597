/*
 * Puts together the panel for one node: the node's own box, its children, its attributes, its
 * parent and the command buttons, joined by lines. When the sizes of the fields change, the parts
 * have to be aligned again around the name box; when the accordion reports an update, the panel
 * glides back within the stage. A drag by the "current" tab overrides that glide. The node is held
 * weakly, so the panel does not keep it alive, and `discard` has to be called before the panel is
 * dropped, to release the stage and the accordion's signal.
 */
#include "ui/editor/panel/InspectorPanel.hpp"

#include "framework/ostrel.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/Controls.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

/// Leaves room for the parent box, which stands above the panel's origin.
constexpr double topLimit = 160;
constexpr double stageMargin = 10;
constexpr double roomForButtons = 50;

} // namespace

InspectorPanel::InspectorPanel(OSTREL_EDITOR& editor, NUBO& node)
    : current_node(std::make_shared<CurrentNodeBox>(editor.edits, node)),
      child_nodes(std::make_shared<ChildGrid>(editor, node)),
      attribute(std::make_shared<AttributeOutline>(editor, node)), editor_(editor), node_(share(&node)) {
    name = "editor_nodes";
    const Rect nameBox = current_node->nameBox();
    child_nodes->hangUnder({nameBox.right(), nameBox.bottom()});
    attribute->setY(nameBox.bottom() - 3);

    // The order of these calls sets what covers what: the buttons lie at the back, then the
    // attributes, the children and the node's box. The parent comes after the box, whose index it
    // needs, and the alignment comes last, since it draws the line to the parent.
    addButtons();
    addChild(attribute);
    addChild(child_nodes);
    addChild(current_node);
    addParent(node);
    UPDATE_DATA_current_node_position();

    setFilters({DropShadowFilter{.blurX = 5, .blurY = 5, .distance = 3, .alpha = 0.3},
                GlowFilter{.color = 0, .blurX = 4, .blurY = 4, .strength = 1, .alpha = 0.5, .inner = true}});
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{current_node.get(), parent_node.get(),
                                                                     &child_nodes->grid(), attribute.get()}) {
        if (part)
            part->setFilters({DropShadowFilter{.blurX = 5, .blurY = 5, .distance = 4, .alpha = 0.3, .angle = 90}});
    }

    attribute->menu->UPDATE = whileAlive([this] { UPDATE_editor_position(); });
    current_node->node_type->on(Mouse::Down).connect(this, &InspectorPanel::MOUSE_DOWN_node);
    // Nothing that is done on the panel dismisses it, not even selecting a word with a double-click.
    on(Mouse::Down).connect(&editor.gestures, &Gestures::keepOverlay);
    on(Mouse::DoubleClick).connect([](MouseEvent& event) { event.stopPropagation(); });
}

void InspectorPanel::addParent(const NUBO& node) {
    // The root loader has no element, and so nothing to show.
    const NUBO* parent = node.parentNubo();
    if (node.name == "stage" || !parent || !parent->xml)
        return;
    parent_line = controls::line("parent_line");
    controls::onClick(*parent_line, &editor_.edits, &Edits::DELETE_selected);
    // Takes the index of the node's box and pushes the box up by one, so the line lies just
    // beneath it but above the attributes and children.
    addChildAt(parent_line, childIndex(current_node.get()));

    parent_node = addNew<ParentNodeBox>(*parent);
    // The parent's right edge meets the middle of the name box, and its lower edge ends 100 above
    // the origin: with the middle at 70, a width of 90 and a lower bound of 45, it goes to (-20,
    // -145).
    parent_node->setPosition(
        {current_node->nameBox().centre().x - parent_node->width(), -parent_node->localBounds().bottom() - 100});
    controls::onClick(*parent_node, this, &InspectorPanel::CLICK_parent);
}

void InspectorPanel::addButtons() {
    const auto add = [this](const std::string& word, int column, int row) -> DisplayObject& {
        constexpr double gap = 5;
        const auto button = controls::make(word + "_icon", word + "_node");
        // Columns count leftwards from the node's box and rows downwards. With the box at x = 10
        // and buttons 20 wide, column 1 stands at -15 and column 2 at -40.
        button->setPosition(current_node->position() +
                            Point{-column * (button->width() + gap), row * (button->height() + gap)});
        addChildAt(button, 0);
        return *button;
    };
    controls::onClick(add("save", 1, 0), &editor_.saver, &Saver::CLICK_nubo_save_btn);
    controls::onClick(add("refresh", 1, 1), &editor_.edits, &Edits::CLICK_nubo_refresh_btn);
    controls::onClick(add("copy", 2, 0), &editor_.edits, &Edits::CLICK_copy_node);
    controls::onClick(add("paste", 2, 1), &editor_.edits, &Edits::CLICK_paste_node);
}

// Gives null once the node is destroyed or disposed, so callers have to check it on each use.
std::shared_ptr<NUBO> InspectorPanel::node() const {
    const auto shown = node_.lock();
    return shown && !shown->isDisposed() ? shown : nullptr;
}

Point InspectorPanel::firstPosition() const {
    const Stage& stage = *ostrel::stage;
    const auto lastRow = child_nodes->lastRowY();
    // Moves the panel up when its children would not fit: on a stage 600 high, a last row at 500
    // gives 600 - 560 = 40, while one at 200 leaves the limit of 160.
    return {stage.stageWidth() - 800, lastRow ? std::min(topLimit, stage.stageHeight() - (*lastRow + 60)) : topLimit};
}

void InspectorPanel::UPDATE_editor_position() {
    const Stage& stage = *ostrel::stage;
    const EDITOR_ACCORDION& menu = *attribute->menu;
    // The furthest right and down that the panel may stand. On a stage 1000 wide, with the menu's
    // right edge at 320 in the panel, x may be at most 670.
    const Point highest{stage.stageWidth() - (attribute->x() + menu.x() + menu.width()) - stageMargin,
                        stage.stageHeight() - (menu.y() + menu.height()) - stageMargin};
    // Keeps what reaches left of the origin in view, at least 50 for the buttons: a grid at x =
    // -120 gives 130, one at -20 gives 60.
    const Point lowest{stageMargin - std::min(-roomForButtons, child_nodes->grid().x()), topLimit};
    // Where the panel is too large for the stage, its top left corner stays in view.
    const Point end{std::max(std::min(x(), highest.x), lowest.x), std::max(std::min(y(), highest.y), lowest.y)};

    stopGlide();
    // The old glide is stopped before a new one starts, so two never move the panel at once. None
    // starts when the panel is in place, is not on display or is being dragged.
    if (end != position() && parent() && !isDragged_)
        glide_ = tweens().to(*this, 1, {{"x", end.x}, {"y", end.y}}, {.delay = 0.5, .ease = ease::quadInOut});
    attribute->fitStem();
}

void InspectorPanel::UPDATE_DATA_current_node_position() {
    // Has to come first, as the positions below are read from the fields' new sizes.
    current_node->layOut();
    const Rect nameBox = current_node->nameBox();
    attribute->setX(current_node->x() + current_node->middleOfType());
    attribute->fitStem();
    if (parent_node)
        controls::drawLine(*parent_line, 6, {nameBox.centre().x, nameBox.y + 3}, parent_node->foot());
    child_nodes->connectTo({nameBox.centre().x, nameBox.bottom()});
}

void InspectorPanel::discard() {
    stopGlide();
    // A reselection can come in the middle of a drag.
    MOUSE_UP_node();
    child_nodes->endDrag();
    // The accordion's handler was registered outside the panel, so removing the panel from display
    // does not undo it.
    attribute->unsubscribe();
    removeFromParent();
}

void InspectorPanel::CLICK_parent() {
    // Asks the node for its parent at the time of the click; the local pointer keeps the node
    // alive while the new panel is built.
    if (const auto shown = node(); shown && shown->parentNubo())
        editor_.BUILD_editor(*shown->parentNubo());
}

void InspectorPanel::MOUSE_DOWN_node() {
    // A running glide would go on writing x and y against the drag.
    stopGlide();
    isDragged_ = true;
    ostrel::stage->startDrag(*this);
    // Listens on the stage, since the button may be released with the pointer off the panel.
    ostrel::stage->on(Mouse::Up).connect(this, &InspectorPanel::MOUSE_UP_node);
}

void InspectorPanel::MOUSE_UP_node() {
    // Does nothing without a drag, which lets `discard` call it at any time.
    if (!std::exchange(isDragged_, false))
        return;
    ostrel::stage->on(Mouse::Up).disconnect(this);
    ostrel::stage->stopDrag();
}

void InspectorPanel::stopGlide() {
    if (const auto glide = glide_.lock())
        glide->kill();
}

} // namespace kestrin
