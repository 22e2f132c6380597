/*
 * Handles a message first as a component action, then as a selection, holding a share throughout.
 */
#include "ui/core/MENU_GRID.hpp"

namespace kestrin {

MENU_GRID::MENU_GRID() {
    declareMenuParameters([this] { declareParam("_jumpToID", _jumpToID); });
}

void MENU_GRID::handlerNubo(DispatchMessage& message) {
    const auto self = share(this);
    NUBO::handlerNubo(message);
    Menu::handlerNubo(message);
}

} // namespace kestrin
