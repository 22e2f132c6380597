#pragma once

#include "runtime/core/Handle.hpp"
#include "runtime/host/Host.hpp"

#include <SDL.h>

namespace kestrin {

/// The window and its cursor. SDL is running for as long as it lives.
class SdlWindow {
public:
    /// Throws std::runtime_error when there is no display or no window can be made.
    SdlWindow(const std::string& title, WindowSize size);

    WindowSize size() const;
    void handle(const SDL_WindowEvent& event);
    void present(const Bitmap& frame, std::span<const PixelRect> changed);

    // These cost nothing when nothing changes.
    void setFullScreen(bool isFullScreen);
    void setCursor(Cursor cursor);
    void setTextCaret(std::optional<Rect> caret);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Cursor, SDL_FreeCursor> cursorImage_;
    Cursor cursor_ = Cursor::Arrow;
    std::optional<Rect> caret_;
    bool isFullScreen_ = false;
    /// The window's surface is new, and holds nothing of the last frame.
    bool isSurfaceBlank_ = true;
};

} // namespace kestrin
