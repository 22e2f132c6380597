#pragma once

#include "units/Disc.hpp"
#include "units/Unit.hpp"

namespace kestrin {

/// An explosive. Fire on any cell of its trigger area sets it off, and the blast ignites cells far around.
class Boom : public Unit {
public:
    Boom();

    // In pixels at map scale 1.
    double _explosionRadius = 60;
    double _triggerRadius = 20;

    void reset() override;
    void onCellIgnited() override;
    /// Once a level.
    void explode();

private:
    /// Marks the trigger area.
    void updateUnit() override;
    Disc around(double radius) const;

    bool hasExploded_ = false;
};

} // namespace kestrin
