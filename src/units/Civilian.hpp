#pragma once

#include "units/Unit.hpp"

namespace kestrin {

/// Stands where it is until the helicopter lifts it. The level is lost when its cell ignites.
class Civilian : public Unit {
public:
    Civilian() : Unit(UnitType::Civilian, 0) { ignoreInput(*this); }
};

} // namespace kestrin
