/*
 * Interpolates each field from its fixed start towards whatever its callback returns at that
 * update, so the path bends as the end moves.
 */
#include "runtime/tween/plugins/Plugins.hpp"

#include <cmath>

namespace kestrin::plugins {

void movingEnds(TrackBuilder& builder, const std::vector<MovingEnd>& ends) {
    for (const MovingEnd& end : ends) {
        builder.addFormula(end.field, [value = end.value](double start, const Phase& phase) {
            return std::lerp(start, value(), phase.ratio);
        });
    }
}

} // namespace kestrin::plugins
