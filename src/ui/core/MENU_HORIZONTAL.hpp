#pragma once

#include "ui/core/LAYOUT_HORIZONTAL.hpp"
#include "ui/core/Menu.hpp"

namespace kestrin {

/// A menu whose items stand in a row. It takes no actions but those that select.
class MENU_HORIZONTAL : public Menu<LAYOUT_HORIZONTAL> {
public:
    MENU_HORIZONTAL() { declareMenuParameters(); }
};

} // namespace kestrin
