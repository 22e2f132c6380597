/*
 * Carries a component's text parameters over to its text field and then adds the field as a child.
 */
#include "ui/core/TextComponent.hpp"

#include "framework/ostrel.hpp"
#include "runtime/text/FontRegistry.hpp"

namespace kestrin {

void TextComponent::addField() {
    FontRegistry::shared().setLanguage(ostrel::lang);
    txt->name = "txt";
    txt->mouseEnabled = _mouseEnabled;
    txt->setCondenseWhite(_condenseWhite);
    txt->setSharp(_antiAliasType == "advanced");
    txt->setSelectable(_selectable);
    // A fixed height rules out automatic sizing, so `_autoSize` counts only while `_height` is 0.
    txt->setAutoSize(_height != 0 ? AutoSize::None : parseAutoSize(_autoSize));
    txt->setMultiline(_multiline);
    txt->setWordWrap(_wordWrap);
    if (_width != 0)
        txt->setWidth(_width);
    if (_height != 0)
        txt->setHeight(_height);
    addChild(txt);
}

} // namespace kestrin
