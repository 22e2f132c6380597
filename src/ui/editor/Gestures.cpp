#include "ui/editor/Gestures.hpp"

#include "runtime/display/Stage.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "ui/editor/InitPosition.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"
#include "ui/editor/panel/InspectorPanel.hpp"

#include <utility>

namespace kestrin {

void Gestures::listenTo(Stage& stage) {
    stage.on(Mouse::Move).connect(this, &Gestures::MOUSE_MOVE_pointer);
    stage.on(Mouse::Click).connect(this, &Gestures::CLICK_stage);
    stage.on(Mouse::DoubleClick).connect(this, &Gestures::DOUBLE_CLICK_stage);
    stage.keyDown().connect(this, &Gestures::KEY_DOWN_stage);
    stage.keyUp().connect(this, &Gestures::KEY_UP_stage);
}

void Gestures::MOUSE_MOVE_pointer(MouseEvent& event) {
    Overlay& overlay = editor_.overlay();
    overlay.followPointer(event.stagePosition, event.modifiers.shift);
    const auto node = editor_.selectedNode();
    if (node && event.modifiers.ctrl && event.modifiers.shift && editor_.panel()->alpha() == 1) {
        node->setPosition(overlay.current());
        overlay.followMovedNode(*node);
        isRepositioning = true;
    }
}

void Gestures::CLICK_stage(MouseEvent& event) {
    if (!event.modifiers.ctrl) {
        if (reset_debugger)
            dismiss();
    } else if (event.modifiers.shift) {
        placeNode(event.modifiers.alt);
    } else if (editor_.selection.pickAt(roundedDown(event.stagePosition))) {
        editor_.overlay().showHandleRulers();
    }
}

void Gestures::DOUBLE_CLICK_stage(MouseEvent& event) {
    // Two quick picks or placements are not a wish to leave.
    if (event.modifiers.ctrl)
        return;
    reset_debugger = true;
    dismiss();
}

void Gestures::KEY_DOWN_stage(KeyEvent& event) {
    if (event.key == Key::Enter) {
        keepOverlay();
        editor_.edits.CLICK_nubo_refresh_btn();
    }
}

void Gestures::KEY_UP_stage(KeyEvent& event) {
    // The rebuild takes the node back to its INIT, which only a click has changed.
    if (event.key == Key::Shift && std::exchange(isRepositioning, false))
        editor_.edits.CLICK_nubo_refresh_btn();
}

void Gestures::placeNode(bool stepsOn) {
    if (!tf_INIT)
        return;
    if (const auto placed = withPosition(tf_INIT->_content, editor_.overlay().current()))
        tf_INIT->updateContent(*placed);
    keepOverlay();
    if (!editor_.edits.applyPanel())
        return;
    editor_.selection.IDENTIFY_object();
    if (stepsOn)
        gotoNextSibling();
}

void Gestures::gotoNextSibling() {
    const auto node = editor_.selectedNode();
    const auto parent = share(node ? node->parentNubo() : nullptr);
    // The outermost element of a file can have no siblings.
    if (!parent || dynamic_cast<NUBO_LOADER*>(parent.get()))
        return;
    if (node->slotIndex() + 1 < parent->numNodes) {
        ++editor_.selection.last_nubo_path.back();
        editor_.selection.IDENTIFY_object();
    } else {
        // At once, and beside the node: a paste made later would land wherever the panel had gone by then, and a
        // click in between would place whatever the panel showed meanwhile.
        editor_.edits.CLICK_copy_node();
        editor_.edits.pasteAsLastSibling();
    }
}

void Gestures::dismiss() {
    editor_.overlay().hideMarkers();
    editor_.hidePanel(1);
    tf_INIT = nullptr;
}

} // namespace kestrin
