/*
 * Computes a text from a template or from the global data entry under its own name, and writes
 * text set through updateContent back to that entry.
 */
#include "ui/core/TEXT_DYNAMIC.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"

namespace kestrin {

TEXT_DYNAMIC::TEXT_DYNAMIC() {
    // The editor lists the template ahead of every other parameter.
    declareParam("_contentDynamic", _contentDynamic).priority = 2;
}

void TEXT_DYNAMIC::initNubo() {
    // Without a template, an existing entry is left alone, so its text outlives the component and
    // replaces _content below.
    const auto [entry, isNew] = ostrel::globalData.try_emplace(nameID);
    if (isNew || !_contentDynamic.empty())
        entry->second.data_text = _content;
    _content = computeContent();
    // The base class calls updateContent, which is overridden here, so the computed text also ends
    // up in the entry.
    TEXT::initNubo();
}

void TEXT_DYNAMIC::handlerNubo(DispatchMessage& message) {
    // Only the display is renewed: the entry is read, not written.
    if (message.action == "UPDATE")
        show(computeContent());
    else
        TEXT::handlerNubo(message);
}

void TEXT_DYNAMIC::updateContent(std::string content) {
    ostrel::globalData[nameID].data_text = content;
    TEXT::updateContent(std::move(content));
}

std::string TEXT_DYNAMIC::computeContent() const {
    const auto entry = ostrel::globalData.find(nameID);
    const std::string content = _contentDynamic.empty() && entry != ostrel::globalData.end()
                                    ? entry->second.data_text.toText()
                                    : ostrel::parseVariable(_contentDynamic, ostrel::globalData);
    if (_caseSensitive == "uppercase")
        return toUpper(content);
    return _caseSensitive == "lowercase" ? toLower(content) : content;
}

} // namespace kestrin
