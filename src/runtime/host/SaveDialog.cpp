/*
 * Runs the desktop's file dialog as a child process and looks from the event loop whether it has
 * ended, so the game goes on meanwhile. An alarm is set again and again until there is an exit
 * code, which is then turned into a path, an empty text or a failure. Each alarm shares ownership
 * of the child, which keeps it alive between two looks.
 */
#include "runtime/host/SaveDialog.hpp"

#include "runtime/core/EventLoop.hpp"
#include "runtime/host/ChildProcess.hpp"

#include <filesystem>

namespace kestrin {

namespace {

constexpr double pollSeconds = 0.1;
constexpr int cancelledCode = 1;

Result<std::shared_ptr<ChildProcess>> startDialog(const SaveProposal& proposed) {
    // A whole path opens the dialog in that folder, and cannot be taken for an option.
    std::error_code ignored;
    const std::filesystem::path folder = proposed.folder.empty() ? std::filesystem::current_path(ignored)
                                                                 : std::filesystem::absolute(proposed.folder, ignored);
    const std::string proposal = (folder / proposed.name).string();
    auto dialog =
        ChildProcess::start({"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + proposal});
    // The second program is tried only if the first could not be started, not if it started and
    // then failed.
    return dialog ? dialog : ChildProcess::start({"kdialog", "--getsavefilename", proposal});
}

// Cancelling is sorted out first, since its exit code is not 0 either but is no failure. Otherwise
// the output must end with a line break: "/home/a.txt" and a line break give "/home/a.txt". Only
// that last one is removed, as a file name may contain others.
Result<std::string> answerOf(ChildProcess& dialog) {
    if (dialog.exitCode() == cancelledCode)
        return std::string();
    std::string path = dialog.output();
    if (dialog.exitCode() != 0 || !path.ends_with('\n'))
        return Failure{"Cannot save: the file dialog failed"};
    path.pop_back();
    return path;
}

void awaitAnswer(std::shared_ptr<ChildProcess> dialog, SaveDialogCallback done) {
    EventLoop& loop = EventLoop::current();
    // The lambda is mutable so that it can pass `done` on to the next alarm.
    loop.setAlarm(loop.now() + pollSeconds, [dialog, done = std::move(done)]() mutable {
        if (dialog->exitCode())
            done(answerOf(*dialog));
        else
            awaitAnswer(dialog, std::move(done));
    });
}

} // namespace

void askWhereToSave(const SaveProposal& proposal, SaveDialogCallback done) {
    if (const auto dialog = startDialog(proposal))
        awaitAnswer(*dialog, std::move(done));
    else
        EventLoop::current().post([done] { done(Failure{"Cannot save: neither zenity nor kdialog is installed"}); });
}

} // namespace kestrin
