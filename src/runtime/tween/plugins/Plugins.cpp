/*
 * Maps property keys to the functions that build their tracks. The order matters: motionBlur
 * stands last so that it measures the position after plug-ins such as physics2D have moved the
 * target. The table is static, so the returned span stays valid.
 */
#include "runtime/tween/plugins/Plugins.hpp"

namespace kestrin::plugins {

std::span<const Entry> all() {
    static constexpr Entry table[] = {
        {"autoAlpha", autoAlpha},
        {"tint", tint},
        {"frame", frame},
        {"frameLabel", frameLabel},
        {"blurFilter", blurFilter},
        {"dropShadowFilter", dropShadowFilter},
        {"glowFilter", glowFilter},
        {"bevelFilter", bevelFilter},
        {"quaternions", quaternions},
        {"scale", scale},
        {"scrollRect", scrollRect},
        {"setSize", setSize},
        {"setActualSize", setActualSize},
        {"transformMatrix", transformMatrix},
        {"physics2D", physics2D},
        {"physicsProps", physicsProps},
        {"throwProps", throwProps},
        {"transformAroundCenter", transformAroundCenter},
        {"transformAroundPoint", transformAroundPoint},
        {"motionBlur", motionBlur},
    };
    return table;
}

} // namespace kestrin::plugins
