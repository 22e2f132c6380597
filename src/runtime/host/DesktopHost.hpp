#pragma once

#include "runtime/host/Host.hpp"

#include <memory>

namespace kestrin {

/// A resizable window on the player's desktop, with its input, audio device, clipboard and browser.
class DesktopHost : public Host {
public:
    /// Throws std::runtime_error when there is no display or no window can be made.
    DesktopHost(const std::string& title, WindowSize size);
    ~DesktopHost() override;

    void setClipboardText(std::string_view text) override;
    std::string clipboardText() override;
    void saveFile(SaveProposal proposal, std::string bytes, SaveCallback done = {}) override;
    bool hasPageBridge() const override { return false; }
    Result<Value> callPage(std::string_view function, const Value::List& arguments = {}) override;
    /// Shows the message in the window for a few seconds, or until a key or a button is pressed.
    void showError(std::string_view message) override;

    double now() const override;
    std::optional<raw::Input> nextInput() override;
    void sleep(double seconds) override;
    void wakeUp() override;

    WindowSize windowSize() const override;
    void present(const Bitmap& frame, std::span<const PixelRect> changed) override;
    void setFullScreen(bool isFullScreen) override;
    void setCursor(Cursor cursor) override;
    void setTextCaret(std::optional<Rect> caret) override;

    bool startAudio(AudioSource source) override;
    void stopAudio() override;

private:
    struct Desktop;

    Result<> openInBrowser(const std::string& url, std::string_view window) override;

    std::unique_ptr<Desktop> desktop_;
};

} // namespace kestrin
