#pragma once

#include "runtime/host/Host.hpp"
#include "runtime/input/InputQueue.hpp"

namespace kestrin {

/// A host without a window or an audio device. Its clock moves when told to, its input is scripted, and what would
/// leave the program is recorded.
class HeadlessHost : public Host {
public:
    struct Link {
        std::string url;
        std::string window;

        bool operator==(const Link&) const = default;
    };

    struct PageCall {
        std::string function;
        Value::List arguments;

        bool operator==(const PageCall&) const = default;
    };

    explicit HeadlessHost(WindowSize size) : size_(size) {}

    void setTime(double seconds) { now_ = seconds; }
    void queueInput(raw::Input input) { input_.add(std::move(input)); }

    /// The save dialog answers with the proposed name in this folder; while it is empty, the dialog cancels.
    std::string savesFolder;
    /// What each save dialog would have proposed, its name without folders.
    std::vector<SaveProposal> proposedSaves;
    /// Stands for the page's scripts; there is a page bridge while it is set.
    std::function<Result<Value>(const PageCall&)> page;

    std::string clipboard;
    std::vector<Link> openedLinks;
    std::vector<PageCall> pageCalls;
    std::vector<std::string> shownErrors;
    bool isFullScreen = false;
    Cursor cursor = Cursor::Arrow;
    std::optional<Rect> textCaret;
    /// Those in which something had changed.
    int presentedFrames = 0;

    void setClipboardText(std::string_view text) override { clipboard = text; }
    std::string clipboardText() override { return clipboard; }
    void saveFile(SaveProposal proposal, std::string bytes, SaveCallback done = {}) override;
    bool hasPageBridge() const override { return bool(page); }
    Result<Value> callPage(std::string_view function, const Value::List& arguments = {}) override;
    void showError(std::string_view message) override { shownErrors.emplace_back(message); }

    double now() const override { return now_; }
    std::optional<raw::Input> nextInput() override;
    void sleep(double seconds) override { now_ += seconds; }
    void wakeUp() override {}

    WindowSize windowSize() const override { return size_; }
    void present(const Bitmap&, std::span<const PixelRect> changed) override { presentedFrames += !changed.empty(); }
    void setFullScreen(bool isOn) override { isFullScreen = isOn; }
    void setCursor(Cursor shape) override { cursor = shape; }
    void setTextCaret(std::optional<Rect> caret) override { textCaret = caret; }

    bool startAudio(AudioSource) override { return false; }
    void stopAudio() override {}

private:
    Result<> openInBrowser(const std::string& url, std::string_view window) override;

    WindowSize size_;
    double now_ = 0;
    InputQueue input_;
};

} // namespace kestrin
