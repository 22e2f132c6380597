/*
 * Shows the runtime's finished frames in an SDL window through the window's own surface, without a
 * renderer. Video starts SDL and picks the display driver before the window is made. After that,
 * handle() notes when a resize has replaced the surface, and present() copies the changed areas,
 * or the whole frame if the surface is new. The setters compare with the last value, so that SDL
 * hears only of changes.
 */
#include "runtime/host/SdlWindow.hpp"

#include "runtime/display/Bitmap.hpp"

#include <stdexcept>

namespace kestrin {

namespace {

constexpr WindowSize smallestWindow{160, 120};

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Offsets into the frame count pixels, those into the surface bytes. In a frame 100 wide, an area
// at (10, 2) begins at pixel 2 * 100 + 10 = 210. The area must lie inside both.
void copyToSurface(const Bitmap& frame, const PixelRect& area, SDL_Surface& surface) {
    const std::uint32_t* from = frame.pixels().data() + std::ptrdiff_t{area.y} * frame.width() + area.x;
    auto* to = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{area.y} * surface.pitch +
               area.x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, from, frame.width() * 4, surface.format->format,
                      to, surface.pitch);
}

// Hidden gets the arrow too; setCursor() hides it separately.
SDL_SystemCursor toSdl(Cursor cursor) {
    switch (cursor) {
    case Cursor::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case Cursor::IBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

} // namespace

// The hints come before SDL_Init because starting the video reads some of them. When this
// constructor throws, its destructor does not run.
SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The program itself turns an ending signal into a closed window (EndingSignals), SIGHUP as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());

    // Where it finds no display, SDL falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name, through the hint or its environment variable, is
    // accepted even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // X11 shows a frame from shared memory ten times faster than through a texture; Wayland has no other way.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlWindow::SdlWindow(const std::string& title, WindowSize size)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE)) {
    if (!window_)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), smallestWindow.width, smallestWindow.height);
    // SDL can start with text input switched on; this matches the empty caret_.
    SDL_StopTextInput();
}

WindowSize SdlWindow::size() const {
    WindowSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

// A new size makes SDL replace the surface, so the next present() has to fill all of it. An
// uncovered window only needs the old surface shown again, unless that is blank.
void SdlWindow::handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        isSurfaceBlank_ = true;
    else if (event.event == SDL_WINDOWEVENT_EXPOSED && !isSurfaceBlank_)
        SDL_UpdateWindowSurface(window_.get());
}

void SdlWindow::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    const PixelRect whole = frame.rect();
    if (isSurfaceBlank_)
        changed = {&whole, 1};
    // Fetched anew each time, since a resize invalidates the earlier surface. If there is none,
    // isSurfaceBlank_ stays set and the next call tries the whole frame again.
    SDL_Surface* surface = changed.empty() ? nullptr : SDL_GetWindowSurface(window_.get());
    if (!surface)
        return;
    isSurfaceBlank_ = false;

    // While the window is being resized, it can be a step ahead of the frame.
    const PixelRect common = whole.intersected({0, 0, surface->w, surface->h});
    std::vector<SDL_Rect> copied;
    for (const PixelRect& rect : changed) {
        if (const PixelRect area = rect.intersected(common); !area.isEmpty()) {
            copyToSurface(frame, area, *surface);
            copied.push_back(toSdl(area));
        }
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size()));
}

void SdlWindow::setFullScreen(bool isFullScreen) {
    // The desktop kind of full screen keeps the display's resolution.
    if (std::exchange(isFullScreen_, isFullScreen) != isFullScreen)
        SDL_SetWindowFullscreen(window_.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setCursor(Cursor cursor) {
    if (std::exchange(cursor_, cursor) == cursor)
        return;
    decltype(cursorImage_) image(SDL_CreateSystemCursor(toSdl(cursor)));
    SDL_SetCursor(image.get());
    // The old image is let go only now that SDL no longer uses it.
    cursorImage_ = std::move(image);
    SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

// The area is set before input starts, so an input method opens in the right place. A caret that
// merely moves does not restart the input, which could disturb a composition.
void SdlWindow::setTextCaret(std::optional<Rect> caret) {
    const std::optional<Rect> previous = std::exchange(caret_, caret);
    if (caret && caret != previous) {
        SDL_Rect area = toSdl(PixelRect::around(*caret));
        SDL_SetTextInputRect(&area);
    }
    if (caret && !previous)
        SDL_StartTextInput();
    else if (previous && !caret)
        SDL_StopTextInput();
}

} // namespace kestrin
