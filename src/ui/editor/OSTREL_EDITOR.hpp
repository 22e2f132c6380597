#pragma once

#include "ui/core/NUBO.hpp"
#include "ui/editor/EditorTables.hpp"
#include "ui/editor/Edits.hpp"
#include "ui/editor/Gestures.hpp"
#include "ui/editor/Overlay.hpp"
#include "ui/editor/Saver.hpp"
#include "ui/editor/Selection.hpp"

namespace kestrin {

class InspectorPanel;

/// The layout editor of debug mode. It lies over the running game and joins the parts that do the work: the overlay,
/// the inspector panel, the gestures, the edits and the saver.
class OSTREL_EDITOR : public NUBO {
public:
    OSTREL_EDITOR();
    ~OSTREL_EDITOR() override;

    Selection selection{*this};
    Gestures gestures{*this};
    Edits edits{*this};
    Saver saver{*this};

    // What carries over from one panel to the next.
    GroupStates attributeTypeState = initialGroupStates();
    int debug_tf_counter = 0;
    /// The editor's own layout file, once loaded.
    std::shared_ptr<XmlElement> xml_editor;

    /// Exists from the start in debug mode on.
    Overlay& overlay() { return editor_mc.value(); }
    /// Null until the first selection.
    InspectorPanel* panel() const { return editor_nodes.get(); }
    /// The node on the panel; null when there is none, or when it has been disposed since.
    std::shared_ptr<NUBO> selectedNode() const;

    /// Replaces the panel by one for this node, and moves the markers there.
    void BUILD_editor(NUBO& node);
    void hidePanel(double seconds = 0);

    void initNubo() override;
    bool onEventBubbled(const ChangeNotice& notice) override;

private:
    void start();
    void showCursorOver(DisplayObject& object);
    void START_build(bool success, const std::string& text);

    std::optional<Overlay> editor_mc;
    std::shared_ptr<InspectorPanel> editor_nodes;
    std::unique_ptr<LoaderXML> loader_;
};

/// Writes to the console's channel "ERROR" why an operation of the editor was refused.
void logEditorError(std::string_view operation, const std::string& reason);

} // namespace kestrin
