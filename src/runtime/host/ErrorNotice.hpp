#pragma once

#include "runtime/core/Number.hpp"
#include "runtime/host/Host.hpp"

#include <memory>

namespace kestrin {

class TextField;

/// Every notice of a fault looks alike, whether the window shows only it or it lies over the game.
inline constexpr Color noticeGround = 0x0D1F24;
inline constexpr Color noticeInk = 0xF7ECD4;

/// Centred text that wraps at the width it is given, and that takes no input.
std::shared_ptr<TextField> makeNoticeText(double size, Color color = noticeInk);

/// A picture of the message for a window of that size. It needs no content, since that may be what is missing.
std::unique_ptr<Bitmap> paintErrorNotice(WindowSize size, std::string_view message);

} // namespace kestrin
