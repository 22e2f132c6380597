/*
 * Sets the editor up in debug mode and swaps its panel when a node is selected. start() creates
 * the overlay and only then connects the gestures, which draw on it. BUILD_editor moves the
 * markers, puts a new panel where the old one stood and hands its INIT field to the gestures. The
 * selected node is read from the panel, so there is none before the first panel exists.
 */
#include "ui/editor/OSTREL_EDITOR.hpp"

#include "framework/ostrel.hpp"
#include "loaders/LoaderXML.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/XmlElement.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "ui/editor/panel/InspectorPanel.hpp"
#include "utils/Debugger.hpp"

#include <utility>

namespace kestrin {

OSTREL_EDITOR::OSTREL_EDITOR() {
    name = "editor";
    for (const char* color : {"color_bg", "color_tab", "color_lines", "color_glow"})
        listParameter(std::string("PARAM-") + color, Value(), std::nullopt);
    declareField("selected", [this] { return selectedNode() ? Value(selectedNode()->fullname) : Value(); });
}

OSTREL_EDITOR::~OSTREL_EDITOR() = default;

void OSTREL_EDITOR::initNubo() {
    NUBO::initNubo();
    // The test of editor_mc keeps a repeated initNubo from connecting the gestures a second time.
    if (ostrel::isDebugMode && !editor_mc)
        start();
    loader_ = std::make_unique<LoaderXML>(
        "content/NUBO_editor.xml", [this](bool success, const std::string& text) { START_build(success, text); });
}

void OSTREL_EDITOR::start() {
    ostrel::stage->isCursorVisible = false;
    mouseEnabled = false;
    // Must come before listenTo: the move handler calls overlay(), whose value() throws while the
    // optional is empty.
    editor_mc.emplace(*this);
    gestures.listenTo(*ostrel::stage);
    if (const auto console = Debugger::debugger_mc) {
        showCursorOver(*console);
        ostrel::stage->addChild(console);
    }
}

void OSTREL_EDITOR::showCursorOver(DisplayObject& object) {
    object.on(Mouse::RollOver).connect(this, [] { ostrel::stage->isCursorVisible = true; });
    object.on(Mouse::RollOut).connect(this, [] { ostrel::stage->isCursorVisible = false; });
}

void OSTREL_EDITOR::START_build(bool success, const std::string& text) {
    // A failed load or unreadable text leaves xml_editor as it was.
    if (const auto document = XmlElement::parse(text); success && document)
        xml_editor = *document;
}

bool OSTREL_EDITOR::onEventBubbled(const ChangeNotice&) {
    if (editor_nodes)
        editor_nodes->UPDATE_DATA_current_node_position();
    return false;
}

std::shared_ptr<NUBO> OSTREL_EDITOR::selectedNode() const {
    return editor_nodes ? editor_nodes->node() : nullptr;
}

void OSTREL_EDITOR::BUILD_editor(NUBO& node) {
    // A node without an element, or one already disposed, leaves the present panel and markers
    // alone.
    if (!node.xml || node.isDisposed())
        return;
    selection.last_nubo_path = node.pathID;
    node.on(Mouse::Down).connect(&gestures, &Gestures::keepOverlay);
    overlay().UPDATE_crosshair_position(node);

    // The new panel is built before the exchange, so during its construction panel() still gives
    // the old one. `old` then keeps that one alive until its position has been read below.
    const auto old = std::exchange(editor_nodes, std::make_shared<InspectorPanel>(*this, node));
    if (old) {
        // Otherwise a roll-out from the old panel could still hide the cursor.
        old->on(Mouse::RollOut).disconnect(this);
        old->discard();
    }
    editor_nodes->setPosition(old ? old->position() : editor_nodes->firstPosition());
    addChild(editor_nodes);
    showCursorOver(*editor_nodes);
    editor_nodes->UPDATE_editor_position();
    if (const auto field = editor_nodes->attribute->initField())
        gestures.tf_INIT = field;
}

// The panel is only faded and not released, so selectedNode() still gives its node afterwards.
void OSTREL_EDITOR::hidePanel(double seconds) {
    if (editor_nodes)
        kestrin::tweens().to(*editor_nodes, seconds, {{"autoAlpha", 0}});
}

void logEditorError(std::string_view operation, const std::string& reason) {
    Debugger::debug("ERROR", "1");
    Debugger::debug("ERROR", "NUBO_editor." + std::string(operation) + "()");
    Debugger::debug("ERROR", "  > ERROR: ", reason);
}

} // namespace kestrin
