#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Base of the containers that place each child after the one before it.
class LinearLayout : public NUBO {
public:
    double _spacing = 0;
    /// The fixed pitch of a row and of a column; 0 goes by the size of the child before.
    double _maxWidth = 0;
    double _maxHeight = 0;
    bool _reverseIndex = false;

    void initNubo() override;
    void updateNubo() override;

protected:
    enum class Direction { Row, Column, ByStage };

    explicit LinearLayout(Direction direction);

private:
    Direction direction_;
};

} // namespace kestrin
