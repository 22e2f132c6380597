#pragma once

#include "ui/core/LinearLayout.hpp"

namespace kestrin {

/// Places its children in a row while the stage is wider than high, and otherwise in a column.
class LAYOUT_LANDSCAPE : public LinearLayout {
public:
    LAYOUT_LANDSCAPE() : LinearLayout(Direction::ByStage) {}
};

} // namespace kestrin
