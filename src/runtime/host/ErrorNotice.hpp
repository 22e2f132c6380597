#pragma once

#include "runtime/host/Host.hpp"

#include <memory>

namespace kestrin {

/// A picture of the message for a window of that size. It needs no content, since that may be what is missing.
std::unique_ptr<Bitmap> paintErrorNotice(WindowSize size, std::string_view message);

} // namespace kestrin
