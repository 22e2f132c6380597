#pragma once

#include "runtime/io/Fetcher.hpp"

namespace kestrin {

class Bitmap;

/// Fetches and decodes a JPEG or PNG picture in the background.
void loadImage(std::string_view address, Fetcher::Callback<std::shared_ptr<Bitmap>> done,
               Fetcher::Progress progress = {});

} // namespace kestrin
