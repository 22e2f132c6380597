#pragma once

#include "ui/core/TextComponent.hpp"

namespace kestrin {

/// A text box that keeps what is typed in the global data, under its `nameID`. It listens to the signal of its `name`.
class TEXT_INPUT : public TextComponent {
public:
    TEXT_INPUT();

    std::string _updateEvent;
    std::string _enterKeyEvent;
    std::string _focusInEvent;
    std::string _focusOutEvent;
    double _maxWidth = 400;
    bool _autoSelect = true;
    int _maxchar = 0;

    void updateContent(std::string content) override;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;

private:
    void setUpField();
    void showStoredText();
    void fitWidth();

    void onChange();
    void onKeyDown(KeyEvent& event);
    void onFocusIn();
    void onFirstClick();
};

} // namespace kestrin
