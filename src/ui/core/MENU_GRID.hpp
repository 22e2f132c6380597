#pragma once

#include "ui/core/GridLayout.hpp"
#include "ui/core/Menu.hpp"

namespace kestrin {

/// A menu whose items stand in a grid. Unlike the other menus it also takes the actions of every component.
class MENU_GRID : public Menu<GridLayout> {
public:
    MENU_GRID();

    /// Added to the `id` of every item.
    int _jumpToID = 0;

    void handlerNubo(DispatchMessage& message) override;

private:
    int firstItemID() const override { return _jumpToID; }
};

} // namespace kestrin
