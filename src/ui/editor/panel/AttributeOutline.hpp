#pragma once

#include "ui/editor/EDITOR_ACCORDION.hpp"
#include "ui/editor/panel/AttributeRow.hpp"

namespace kestrin {

/// The selected node's attributes, in groups by type that hang from a stem. A click on the stem opens or closes all.
class AttributeOutline : public Clip {
public:
    AttributeOutline(OSTREL_EDITOR& editor, const NUBO& node);

    const std::shared_ptr<EDITOR_ACCORDION> menu;

    /// In the element's order, those of closed groups included.
    const std::vector<std::shared_ptr<AttributeRow>>& rows() const { return attribute_nodes; }
    /// The value of the INIT that holds in the present language; null when the node has none.
    std::shared_ptr<TEXT_INPUT> initField() const;

    /// Makes the stem as long as the list.
    void fitStem();
    void unsubscribe();

private:
    void addGroups(const NUBO& node);
    void addHeader(const std::string& type, bool isExtra);
    void CLICK_attributeType(const NUBO& header, const std::string& key);

    OSTREL_EDITOR& editor_;
    std::shared_ptr<DisplayObject> stem_;
    std::vector<std::shared_ptr<AttributeRow>> attribute_nodes;
};

} // namespace kestrin
