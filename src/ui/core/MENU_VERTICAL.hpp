#pragma once

#include "ui/core/LAYOUT_VERTICAL.hpp"
#include "ui/core/Menu.hpp"

namespace kestrin {

/// A menu whose items stand in a column. It takes no actions but those that select.
class MENU_VERTICAL : public Menu<LAYOUT_VERTICAL> {
public:
    MENU_VERTICAL() { declareMenuParameters(); }
};

} // namespace kestrin
