#pragma once

#include "ui/core/TEXT_INPUT.hpp"

namespace kestrin {

class OSTREL_EDITOR;

/// One attribute on the panel: a delete button, its name and value as fields, and a button that splits it by language.
class AttributeRow : public NUBO {
public:
    AttributeRow(OSTREL_EDITOR& editor, const AttributeEntry& attribute);

    /// The attribute as it was when the panel was built.
    const AttributeEntry entry;

    const std::string& typedName() const { return nameField_->txt->text(); }
    const std::string& typedValue() const { return valueField_->txt->text(); }
    /// What applying the row writes. A field turns each carriage return into a line break, so a value that it still
    /// shows as it was built with goes back as it was read.
    const std::string& value() const;
    const std::shared_ptr<TEXT_INPUT>& valueField() const { return valueField_; }
    /// A row without a name is dropped when the panel is applied.
    void clearName() { nameField_->updateContent(""); }

private:
    std::shared_ptr<TEXT_INPUT> nameField_;
    std::shared_ptr<TEXT_INPUT> valueField_;
};

} // namespace kestrin
