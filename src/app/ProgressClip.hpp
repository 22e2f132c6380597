#pragma once

#include "runtime/display/Clip.hpp"

namespace kestrin {

/// Pines before a flame, in a ring that fills: frame n shows n percent. It is drawn by code because it is on screen
/// before any content has loaded.
class ProgressClip : public Clip {
public:
    /// The colour that it is meant to stand on.
    static constexpr Color backdrop = 0x0D1F24;

    ProgressClip();
};

} // namespace kestrin
