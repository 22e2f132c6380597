#pragma once

#include "ui/core/NUBO.hpp"
#include "utils/FixedTextField.hpp"

namespace kestrin {

/// What the components that are built around one text field have in common. Each declares the parameters itself, in
/// its own order and with its own defaults.
class TextComponent : public NUBO {
public:
    /// The text shown last.
    std::string _content;
    std::string _cssTag;
    double _width = 0;
    double _height = 0;
    bool _multiline = false;
    bool _wordWrap = false;
    std::string _antiAliasType = "advanced";
    std::string _autoSize = "left";
    bool _condenseWhite = false;
    bool _mouseEnabled = false;
    bool _selectable = false;

    const std::shared_ptr<FixedTextField> txt = std::make_shared<FixedTextField>();

    virtual void updateContent(std::string content) = 0;

protected:
    /// Applies the parameters to the field and makes it a child.
    void addField();
};

} // namespace kestrin
