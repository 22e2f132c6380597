#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Places its children in rows of equal count.
class GridLayout : public NUBO {
public:
    double _spacingHorizontal = 0;
    double _spacingVertical = 0;
    /// Children in a row; below 1 counts as 1.
    int _numHorizontal = 0;
    /// The fixed pitch of the columns and of the rows; 0 goes by the children's sizes.
    double _maxWidth = 0;
    double _maxHeight = 0;
    bool _reverseIndex = false;

    void initNubo() override;
    void updateNubo() override;

protected:
    GridLayout();
};

} // namespace kestrin
