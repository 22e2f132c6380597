#pragma once

#include "ui/core/LinearLayout.hpp"

namespace kestrin {

/// Places its children in a column.
class LAYOUT_VERTICAL : public LinearLayout {
public:
    LAYOUT_VERTICAL() : LinearLayout(Direction::Column) {}
};

} // namespace kestrin
