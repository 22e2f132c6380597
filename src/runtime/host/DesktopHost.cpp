/*
 * Connects the runtime to a desktop through SDL. Everything that lives as long as the window sits
 * in `Desktop`, and most methods hand their work to its window, input or audio. Input is pulled:
 * `nextInput` translates SDL's events one at a time, while `sleep` waits for an event or a time
 * limit and `wakeUp` cuts that wait short.
 */
#include "runtime/host/DesktopHost.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/host/EndingSignals.hpp"
#include "runtime/host/ErrorNotice.hpp"
#include "runtime/host/SaveDialog.hpp"
#include "runtime/host/SdlAudio.hpp"
#include "runtime/host/SdlInput.hpp"
#include "runtime/host/SdlWindow.hpp"

namespace kestrin {

namespace {

/// Long enough to read two lines; short enough that a script which starts the game still learns of the failure.
constexpr double errorNoticeSeconds = 4;

// Releases and pointer movements do not count, so letting go of a key that was already down leaves
// the notice up.
bool dismissesNotice(const raw::Input& input) {
    const auto* pointer = std::get_if<raw::Pointer>(&input);
    const auto* stroke = std::get_if<raw::Keystroke>(&input);
    return (pointer && pointer->action == raw::Pointer::Action::Press) || (stroke && stroke->isDown) ||
           std::holds_alternative<raw::Close>(input);
}

} // namespace

// Members are destroyed in reverse order, so audio and input go before the window does.
struct DesktopHost::Desktop {
    Desktop(const std::string& title, WindowSize size) : window(title, size) {}

    SdlWindow window;
    SdlInput input;
    std::optional<SdlAudio> audio;
    // The zero point of `now`.
    Uint64 startTicks = SDL_GetPerformanceCounter();
    bool isClosedBySignal = false;
};

DesktopHost::DesktopHost(const std::string& title, WindowSize size)
    : desktop_(std::make_unique<Desktop>(title, size)) {}

// Defined here because the unique_ptr can delete `Desktop` only where that type is complete.
DesktopHost::~DesktopHost() = default;

void DesktopHost::setClipboardText(std::string_view text) {
    // A string_view need not end in a zero byte, which SDL expects, hence the copy.
    SDL_SetClipboardText(std::string(text).c_str());
}

std::string DesktopHost::clipboardText() {
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopHost::saveFile(SaveProposal proposal, std::string bytes, SaveCallback done) {
    proposal.name = fileNameOf(proposal.name);
    // The callback owns the bytes and `done`, so it does not depend on this call's variables.
    askWhereToSave(proposal, [bytes = std::move(bytes), done = std::move(done)](const auto& path) {
        SaveOutcome outcome;
        if (!path) {
            outcome = {SaveOutcome::Status::Failed, path.reason()};
            // An empty path is neither a failure nor a place to write: nothing is saved, and
            // `done` gets the outcome as it was initialised.
            report(path.reason());
        } else if (!path->empty()) {
            outcome = writeChosenFile(*path, bytes);
        }
        if (done)
            done(outcome);
    });
}

Result<Value> DesktopHost::callPage(std::string_view, const Value::List&) {
    return Failure{"there is no page around a desktop window"};
}

void DesktopHost::showError(std::string_view message) {
    const double endTime = now() + errorNoticeSeconds;
    while (now() < endTime) {
        // Painted anew on each pass, so the notice fits a window that was resized meanwhile.
        const auto notice = paintErrorNotice(windowSize(), message);
        const PixelRect whole = notice->rect();
        present(*notice, {&whole, 1});
        // Returns early when an event comes. If that event does not dismiss the notice, the loop
        // waits for just the time that remains.
        sleep(endTime - now());
        while (const auto input = nextInput()) {
            if (dismissesNotice(*input))
                return;
        }
    }
}

Result<> DesktopHost::openInBrowser(const std::string& url, std::string_view) {
    // The address goes to the desktop's opener as one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0)
        return Failure{SDL_GetError()};
    return {};
}

double DesktopHost::now() const {
    // The subtraction is done in whole ticks, before rounding to double can lose any. At 1,000,000
    // ticks a second, 2,500,000 ticks give 2.5.
    return double(SDL_GetPerformanceCounter() - desktop_->startTicks) / double(SDL_GetPerformanceFrequency());
}

std::optional<raw::Input> DesktopHost::nextInput() {
    // A signal is reported as a single close request; the exchange remembers that it was given.
    // Later calls go on to ordinary events.
    if (EndingSignals::received() && !std::exchange(desktop_->isClosedBySignal, true))
        return raw::Close{};
    SDL_Event event;
    // Polling stops as soon as an input is waiting, so what one event produced is taken before the
    // next event is translated.
    while (!desktop_->input.hasWaiting() && SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT)
            desktop_->window.handle(event.window);
        desktop_->input.translate(event);
    }
    return desktop_->input.take();
}

void DesktopHost::sleep(double seconds) {
    // Rounded up, so as not to wake just short of the time: 16.2 ms becomes 17. The minimum of 1
    // also covers zero and negative times. With a null event, SDL leaves what arrived in the queue
    // for `nextInput`.
    SDL_WaitEventTimeout(nullptr, std::max(1, toInt(std::ceil(seconds * 1000))));
}

void DesktopHost::wakeUp() {
    // The event carries nothing; its arrival in the queue is what ends the wait in `sleep`.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

WindowSize DesktopHost::windowSize() const {
    return desktop_->window.size();
}

void DesktopHost::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    desktop_->window.present(frame, changed);
}

void DesktopHost::setFullScreen(bool isFullScreen) {
    desktop_->window.setFullScreen(isFullScreen);
}

void DesktopHost::setCursor(Cursor cursor) {
    desktop_->window.setCursor(cursor);
}

void DesktopHost::setTextCaret(std::optional<Rect> caret) {
    desktop_->window.setTextCaret(caret);
}

bool DesktopHost::startAudio(AudioSource source) {
    // An earlier audio object is destroyed before the new one is made. One that failed to open
    // stays in place until `stopAudio` or the next start.
    return desktop_->audio.emplace(std::move(source)).isOpen();
}

void DesktopHost::stopAudio() {
    desktop_->audio.reset();
}

} // namespace kestrin
