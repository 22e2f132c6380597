#pragma once

#include "ui/editor/panel/AttributeOutline.hpp"
#include "ui/editor/panel/ChildGrid.hpp"
#include "ui/editor/panel/CurrentNodeBox.hpp"
#include "ui/editor/panel/ParentNodeBox.hpp"

namespace kestrin {

class Tween;

/// Shows one node: its name and type in the middle, its parent above, its children below, its attributes to the right
/// and four buttons to the left. Every selection makes a new one.
class InspectorPanel : public Clip {
public:
    InspectorPanel(OSTREL_EDITOR& editor, NUBO& node);

    const std::shared_ptr<CurrentNodeBox> current_node;
    const std::shared_ptr<ChildGrid> child_nodes;
    const std::shared_ptr<AttributeOutline> attribute;

    /// Null once the node has been disposed.
    std::shared_ptr<NUBO> node() const;
    /// Where the first panel of a run begins.
    Point firstPosition() const;

    /// Glides the panel to where it fits on the stage.
    void UPDATE_editor_position();
    /// Lays the parts out again after one of them has changed size.
    void UPDATE_DATA_current_node_position();
    /// Takes the panel off the editor for good.
    void discard();

private:
    void addParent(const NUBO& node);
    void addButtons();
    void CLICK_parent();
    void MOUSE_DOWN_node();
    void MOUSE_UP_node();
    void stopGlide();

    OSTREL_EDITOR& editor_;
    std::weak_ptr<NUBO> node_;
    /// Both null when there is no parent to offer.
    std::shared_ptr<ParentNodeBox> parent_node;
    std::shared_ptr<Clip> parent_line;
    std::weak_ptr<Tween> glide_;
    bool isDragged_ = false;
};

} // namespace kestrin
