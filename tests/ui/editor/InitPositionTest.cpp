/*
 * Checks that withPosition() puts a new x and y into the text of a tween and keeps the rest of its
 * meaning.
 */
#include "ui/editor/InitPosition.hpp"

#include <gtest/gtest.h>

namespace kestrin {

namespace {

// A key already there is changed in place and a missing one goes in front, so {x:5} becomes {y:45,
// x:120}. Keys inside nested braces, quotes or angle brackets do not count, nor do those after +
// or |.
TEST(InitPositionTest, OnlyTheFirstPiecesOwnKeysChange) {
    const std::pair<const char*, const char*> cases[] = {
        {"{x:0, y:0}", "{x:120, y:45}"},
        {"", "{x:120, y:45}"},
        {"{}", "{x:120, y:45}"},
        {"{x:0,y:0, SHADOW}+{alpha:1,time:0.5}", "{x:120, y:45, SHADOW}+{alpha:1, time:0.5}"},
        {"{autoAlpha:0, SHADOW}", "{x:120, y:45, autoAlpha:0, SHADOW}"},
        {"{y:0, x:0}", "{y:45, x:120}"},
        {"{x:5}", "{y:45, x:120}"},
        {"{index:3}", "{x:120, y:45, index:3}"},
        {"{delay:1, y:0}", "{x:120, delay:1, y:45}"},
        {"{x:0, y:0}+{x:10, y:10}", "{x:120, y:45}+{x:10, y:10}"},
        {"{scrollRect:{x:1, y:2}, y:3}", "{x:120, scrollRect:{x:1, y:2}, y:45}"},
        {"{x:<max(1,2) + 3>, alpha:<min(id,1) + 0>}", "{y:45, x:120, alpha:<min(id,1) + 0>}"},
        {R"({frameLabel:"a b,x:1}", "x":2})", R"({y:45, frameLabel:"a b,x:1}", x:120})"},
        {"{x:1, y:2}|game:GO:x:1,2 hud:SHOW", "{x:120, y:45}|game:GO:x:1,2 hud:SHOW"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(withPosition(before, {120, 45}), after) << before;
}

// The empty result lets a caller tell unreadable text, such as an unclosed bracket or a bare name,
// from a position that was written.
TEST(InitPositionTest, WhatCannotBeUnderstoodIsLeftAlone) {
    for (const char* tween : {"PRESET", "{x:1", "{x:<1, y:2}", "{a:\"open}", "{a:[1}"})
        EXPECT_EQ(withPosition(tween, {120, 45}), std::nullopt) << tween;
}

} // namespace

} // namespace kestrin
