/*
 * Animates both axes to the same end value, as two separate fields.
 */
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

void scale(TrackBuilder& builder, const Value& settings) {
    builder.addField("scaleX", settings);
    builder.addField("scaleY", settings);
}

} // namespace kestrin::plugins
