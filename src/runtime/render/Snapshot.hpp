#pragma once

#include "runtime/render/Pixels.hpp"

namespace kestrin {

class DisplayObject;

/// Blends an object into the target, once and in high quality, with `placement` instead of its own matrix and opacity.
/// Returns the area that may have changed.
PixelRect paintSnapshot(const PixelTarget& target, const DisplayObject& object, const Matrix& placement);

} // namespace kestrin
