#pragma once

#include "ui/core/TABLET.hpp"
#include "ui/core/TEXT_INPUT.hpp"

namespace kestrin {

class Edits;

/// The selected node's name and type as two fields, each with a tab above and a "+" below.
class CurrentNodeBox : public Clip {
public:
    CurrentNodeBox(Edits& edits, const NUBO& node);

    /// The tab "current", by which the panel is dragged.
    std::shared_ptr<TABLET> node_type;

    const std::string& typedName() const { return nameField_->txt->text(); }
    const std::string& typedType() const { return typeField_->txt->text(); }

    /// In the panel's space.
    Rect nameBox() const { return {x(), y(), nameBox_->width(), nameBox_->height()}; }
    /// The x in the box's own space.
    double middleOfType() const { return typeHolder_->x() + typeHeader_->width() / 2; }

    /// Centres the tabs and buttons on the fields, which grow as the author types.
    void layOut();

private:
    void addFields(Edits& edits, const NUBO& node);
    void addTabs();
    std::shared_ptr<NUBO> makeTypePicker(Edits& edits) const;

    std::shared_ptr<TEXT_INPUT> nameField_;
    std::shared_ptr<TEXT_INPUT> typeField_;
    std::shared_ptr<TABLET> nameBox_;
    std::shared_ptr<TABLET> typeHeader_;
    std::shared_ptr<NUBO> typeHolder_;
    std::shared_ptr<TABLET> node_type_library;
    std::shared_ptr<NUBO> add_node;
    std::shared_ptr<NUBO> add_attribute;
};

} // namespace kestrin
