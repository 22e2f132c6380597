#pragma once

#include "ui/core/TextComponent.hpp"

namespace kestrin {

/// Shows HTML in the style of one tag of the style sheet, and sends its event links as commands.
class TEXT : public TextComponent {
public:
    TEXT();

    bool _border = false;
    /// Only TEXT_DYNAMIC applies it.
    std::string _caseSensitive = "normal";

    void updateContent(std::string content) override;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;

protected:
    /// Shows the content and tells the ancestors.
    void show(std::string content);
};

} // namespace kestrin
