#pragma once

#include "units/Unit.hpp"

namespace kestrin {

/// A source of water for hose teams. It turns the cell under it into shallow water.
class FireHydrant : public Unit {
public:
    FireHydrant() : Unit(UnitType::FireHydrant, 0) { ignoreInput(*this); }

    void reset() override;
};

} // namespace kestrin
