#pragma once

#include "runtime/core/Result.hpp"

#include <memory>
#include <string_view>

namespace kestrin {

class Bitmap;

/// Reads a PNG or a JPEG, on any thread. Fails on a damaged file and on a picture of absurd size.
Result<std::shared_ptr<Bitmap>> decodeImage(std::string_view bytes);

std::string encodePng(const Bitmap& bitmap);
/// `quality` runs from 1 to 100.
std::string encodeJpeg(const Bitmap& bitmap, int quality);

} // namespace kestrin
