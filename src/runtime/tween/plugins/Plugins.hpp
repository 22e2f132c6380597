#pragma once

#include "runtime/tween/TrackBuilder.hpp"
#include "runtime/tween/TweenOptions.hpp"

#include <span>

/// The tween properties that are more than one field. Each ignores a target of a kind that it cannot animate.
namespace kestrin::plugins {

using Plugin = void(TrackBuilder& builder, const Value& settings);

Plugin autoAlpha, scale, tint, frame, frameLabel;
Plugin blurFilter, dropShadowFilter, glowFilter, bevelFilter, motionBlur;
Plugin quaternions, scrollRect, setSize, setActualSize, transformMatrix;
Plugin physics2D, physicsProps, throwProps;
Plugin transformAroundCenter, transformAroundPoint;

/// These come from code, not from a property's value.
void movingEnds(TrackBuilder& builder, const std::vector<MovingEnd>& ends);

/// The seconds that a throw with these settings takes to come to rest.
double throwDuration(const Value& settings);

struct Entry {
    std::string_view key;
    Plugin* build;
};

/// In the order in which their tracks apply.
std::span<const Entry> all();

} // namespace kestrin::plugins
