#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Result.hpp"

#include <string_view>

namespace kestrin {

class Bitmap;

// The documents are given no address of their own, and librsvg then opens no file or URL that they name.

/// Blends in a document that has the bitmap's size.
Result<> renderSvg(std::string_view document, Bitmap& target);

/// The box around the fills and strokes of the element that `reference` ("#id") names, without filter effects.
Result<Rect> measureSvg(std::string_view document, const char* reference);

} // namespace kestrin
