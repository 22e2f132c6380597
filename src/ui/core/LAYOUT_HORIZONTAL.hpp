#pragma once

#include "ui/core/LinearLayout.hpp"

namespace kestrin {

/// Places its children in a row.
class LAYOUT_HORIZONTAL : public LinearLayout {
public:
    LAYOUT_HORIZONTAL() : LinearLayout(Direction::Row) {}
};

} // namespace kestrin
