/*
 * Saves the layout file that the selected node belongs to. The click finds the file's loader, puts
 * a note on the clipboard and opens the dialog with the finished text; the outcome comes back
 * through a callback. A flag held from the opening to that callback keeps a second dialog from
 * opening. After a successful save the node is refreshed, the panel hidden and the selection made
 * again later.
 */
#include "ui/editor/Saver.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/host/Host.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/io/Installation.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "ui/editor/LayoutWriter.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

#include <algorithm>

namespace kestrin {

namespace {

std::tm localTime() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct rather than a buffer shared by the whole process.
    std::tm time{};
    localtime_r(&now, &time);
    return time;
}

/// The loader whose file is to be saved. A nested loader's element belongs to the file around it.
NUBO_LOADER* loaderOfFile(NUBO& node) {
    // A node with one of these names may be the loader itself, so the search starts there; for
    // others it starts at the parent.
    const bool standsForItsFile = node.name == "root" || node.name == "stage";
    for (NUBO* holder = standsForItsFile ? &node : node.parentNubo(); holder; holder = holder->parentNubo()) {
        // A loader with nothing loaded is passed over, and the search goes on outwards.
        if (auto* loader = dynamic_cast<NUBO_LOADER*>(holder); loader && loader->xml_loaded)
            return loader;
    }
    return nullptr;
}

/// Where the dialog opens: where the saved file lasts, or the working folder for a file from the web.
std::string folderToSaveIn(const NUBO_LOADER& loader) {
    const Address& root = Fetcher::current().root();
    const auto file = root.resolve(ostrel::relative_path + loader.xml_filename);
    // An address that cannot be resolved gives the empty folder too.
    return file && !file->isRemote() ? lastingFolderOf(root.location(), file->location()) : "";
}

} // namespace

void Saver::CLICK_nubo_save_btn() {
    const auto node = editor_.selectedNode();
    NUBO_LOADER* loader = node ? loaderOfFile(*node) : nullptr;
    if (!loader || isDialogOpen_)
        return;
    const std::string file = split(loader->xml_filename, "/").back();
    Host& host = Host::current();
    host.setClipboardText(noteFor(file, localTime()));
    // Set before saveFile, so that a callback that came at once would not have its reset
    // overwritten.
    isDialogOpen_ = true;
    // The text is built before the dialog opens, so edits made while it is open are not in the
    // file.
    host.saveFile({file, folderToSaveIn(*loader)}, BUILD_ostrel_file(loader->xml_loaded, loader),
                  whileAlive([this](const SaveOutcome& outcome) { onDialogClosed(outcome); }));
}

std::string Saver::noteFor(const std::string& file, const std::tm& time) {
    constexpr std::size_t extensionLength = 4;
    constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    using std::to_string;
    // Drops the last four characters: "main.xml" becomes "main". The max keeps the unsigned
    // subtraction from wrapping when a name is shorter than that. tm_mon counts from 0, so 2 gives
    // "Mar", and the time is not padded: "9h7m3s".
    return firstCharacters(file, std::max(characterCount(file), extensionLength) - extensionLength) + " - " +
           months[time.tm_mon] + " " + to_string(time.tm_mday) + " " + to_string(1900 + time.tm_year) + " - " +
           to_string(time.tm_hour) + "h" + to_string(time.tm_min) + "m" + to_string(time.tm_sec) + "s";
}

// Any other status only frees the flag, with no message and no refresh.
void Saver::onDialogClosed(const SaveOutcome& outcome) {
    isDialogOpen_ = false;
    if (outcome.status == SaveOutcome::Status::Saved) {
        COMPLETE_save();
    } else if (outcome.status == SaveOutcome::Status::Failed) {
        logEditorError("CLICK_nubo_save_btn", outcome.detail);
        editor_.overlay().warn("Not saved. " + outcome.detail);
    }
}

void Saver::COMPLETE_save() {
    if (const auto node = editor_.selection.lastFound())
        node->refreshNubo();
    editor_.hidePanel();
    editor_.selection.reselectLater();
}

} // namespace kestrin
