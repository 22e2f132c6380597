#pragma once

#include "runtime/core/Trackable.hpp"
#include "runtime/display/InputEvents.hpp"

namespace kestrin {

class NUBO;
class OSTREL_EDITOR;
class Stage;
class TEXT_INPUT;

/// What the pointer and the keys do anywhere on the stage. docs/editor.md lists the gestures.
class Gestures : public Trackable {
public:
    explicit Gestures(OSTREL_EDITOR& editor) : editor_(editor) {}

    void listenTo(Stage& stage);
    /// Ends the state, begun by a double-click, in which every plain click dismisses the overlay.
    void keepOverlay() { reset_debugger = false; }

    /// The INIT field of the last panel that had one.
    std::shared_ptr<TEXT_INPUT> tf_INIT;

private:
    void MOUSE_MOVE_pointer(MouseEvent& event);
    void CLICK_stage(MouseEvent& event);
    void DOUBLE_CLICK_stage(MouseEvent& event);
    void KEY_DOWN_stage(KeyEvent& event);
    void KEY_UP_stage(KeyEvent& event);

    void placeNode(bool stepsOn);
    /// Selects the next sibling; past the last one, a copy of the node, laid out as a new last sibling.
    void gotoNextSibling();
    void dismiss();

    OSTREL_EDITOR& editor_;
    bool reset_debugger = false;
    bool isRepositioning = false;
};

} // namespace kestrin
