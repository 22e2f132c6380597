#pragma once

#include "runtime/core/Trackable.hpp"

#include <ctime>
#include <string>

namespace kestrin {

class OSTREL_EDITOR;
struct SaveOutcome;

/// Hands the layout file of the selected node to the author, through the file-save dialog.
class Saver : public Trackable {
public:
    explicit Saver(OSTREL_EDITOR& editor) : editor_(editor) {}

    void CLICK_nubo_save_btn();

    /// What a save leaves on the clipboard, ready to name a backup: "stage - Dec 20 2026 - 9h5m7s".
    static std::string noteFor(const std::string& file, const std::tm& time);

private:
    void onDialogClosed(const SaveOutcome& outcome);
    void COMPLETE_save();

    OSTREL_EDITOR& editor_;
    bool isDialogOpen_ = false;
};

} // namespace kestrin
