#pragma once

#include "events/CustomEvent.hpp"
#include "runtime/core/Signal.hpp"

namespace kestrin {

class AttributeRow;
class NUBO;
class OSTREL_EDITOR;

/// The changes that the panel makes to the selected node's element. Each rebuilds the node and has it selected again;
/// none does anything once that node has gone.
class Edits : public Trackable {
public:
    explicit Edits(OSTREL_EDITOR& editor) : editor_(editor) {}

    /// Writes the panel's fields into the element and rebuilds the node, but does not reselect.
    /// False when there is no node, or when the name field holds markup that cannot be read.
    bool applyPanel();

    void CLICK_nubo_refresh_btn();
    void CLICK_dropdown();
    void CLICK_add_node();
    void CLICK_add_attribute();
    void DELETE_data_attribute(AttributeRow& row);
    void CLICK_lang(const AttributeRow& row);
    void DELETE_child(int index);
    void DELETE_selected();
    /// The child at `from` takes the place of the one at `to`.
    void SWAP_xml(int from, int to);
    void CLICK_copy_node();
    void CLICK_paste_node();
    /// Adds the paste buffer after the selected node's last sibling and selects it at once, so that a click that comes
    /// right after places the new node and nothing else.
    void pasteAsLastSibling();

    /// "attribute_layout", with the node, when one of its attributes is deleted.
    Signal<const CustomEvent&> announced;

private:
    /// Runs `change` on the selected node, and reselects later unless it gives false.
    void edit(const std::function<bool(NUBO&)>& change);
    void UPDATE_DATA_attribute(NUBO& node, std::string_view operation);
    bool UPDATE_DATA_current_node(NUBO& node);
    bool DELETE_node(NUBO& holder, int index);

    OSTREL_EDITOR& editor_;
    std::string copy_xml = "<new/>";
};

} // namespace kestrin
