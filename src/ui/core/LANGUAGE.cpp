/*
 * Stores the action as the language before the root rebuilds its slot 0, so new components see it.
 */
#include "ui/core/LANGUAGE.hpp"

#include "framework/ostrel.hpp"

namespace kestrin {

void LANGUAGE::initNubo() {
    listenTo(nameID);
    NUBO::initNubo();
}

void LANGUAGE::handlerNubo(DispatchMessage& message) {
    if (!message.action)
        return;
    ostrel::lang = *message.action;
    if (ostrel::rootNubo)
        ostrel::rootNubo->refreshNubo(false);
}

} // namespace kestrin
