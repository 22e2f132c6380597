#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Value.hpp"
#include "runtime/host/LinkPermit.hpp"
#include "runtime/input/Cursor.hpp"
#include "runtime/input/RawInput.hpp"

#include <functional>
#include <span>
#include <string>
#include <unordered_set>

namespace kestrin {

class Bitmap;

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// How a file-save dialog ended.
struct SaveOutcome {
    enum class Status { Saved, Cancelled, Failed };

    Status status = Status::Cancelled;
    /// The file's path once it is saved, the reason after a failure.
    std::string detail;
};

/// Where a file-save dialog opens, and the name that it offers there.
struct SaveProposal {
    // From a name alone, since most callers leave the place to the player.
    SaveProposal(std::string name, std::string folder = {}) : name(std::move(name)), folder(std::move(folder)) {}

    /// Only the part after its last "/" is offered: names come from content, which must not choose the place.
    std::string name;
    /// The working folder when it is empty.
    std::string folder;
};

/// The outside world. Everything above it is the same code in the game, the tests and the benchmarks.
class Host : public Service<Host> {
public:
    using SaveCallback = std::function<void(const SaveOutcome&)>;
    /// Fills a stretch of the mixer's format, on the audio thread.
    using AudioSource = std::function<void(std::span<float>)>;

    virtual ~Host() = default;

    // For the program.

    virtual void setClipboardText(std::string_view text) = 0;
    virtual std::string clipboardText() = 0;

    /// Opens an http, https or mailto address in the player's browser, while the player's click or key is being
    /// handled, and one for each (see `LinkPermit`). Any other address could start a program, and one too long for
    /// the desktop's opener would be lost on the way; both are refused. A refusal or a failure is reported and gives
    /// false. A link that nobody asked for is named once, however often content tries it.
    bool openLink(std::string_view url, std::string_view window = "_blank");

    /// Lets the player choose a file and replaces it in one step. The game goes on meanwhile; `done` is called later,
    /// from the event loop. A failure is also reported.
    virtual void saveFile(SaveProposal proposal, std::string bytes, SaveCallback done = {}) = 0;

    /// Whether there is a web page around the game whose script functions can be called.
    virtual bool hasPageBridge() const = 0;
    virtual Result<Value> callPage(std::string_view function, const Value::List& arguments = {}) = 0;

    /// Tells the player why the program cannot go on. It may wait until they have read it.
    virtual void showError(std::string_view message) = 0;

    // For the Runtime.

    /// Told of each input while it is delivered.
    LinkPermit& linkPermit() { return linkPermit_; }

    /// Seconds since the host was made.
    virtual double now() const = 0;
    virtual std::optional<raw::Input> nextInput() = 0;
    /// Returns once there is input, `wakeUp` is called or that much time has passed.
    virtual void sleep(double seconds) = 0;
    /// Callable from any thread.
    virtual void wakeUp() = 0;

    virtual WindowSize windowSize() const = 0;
    /// Shows the frame, of which only `changed` differs from the one before.
    virtual void present(const Bitmap& frame, std::span<const PixelRect> changed) = 0;
    virtual void setFullScreen(bool isFullScreen) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    /// Where an input method should show its candidates; nothing while no text is being typed.
    virtual void setTextCaret(std::optional<Rect> caret) = 0;

    /// False when there is no audio device.
    virtual bool startAudio(AudioSource source) = 0;
    /// Once this returns, the source is never called again.
    virtual void stopAudio() = 0;

protected:
    virtual Result<> openInBrowser(const std::string& url, std::string_view window) = 0;

    /// A proposed name without its folders, so that it cannot choose the place.
    static std::string fileNameOf(std::string_view proposedName);
    /// Writes the file that the player chose, and reports a failure.
    static SaveOutcome writeChosenFile(const std::string& path, std::string_view bytes);

private:
    LinkPermit linkPermit_;
    std::unordered_set<std::string> unaskedLinks_;
};

} // namespace kestrin
