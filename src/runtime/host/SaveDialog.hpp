#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/host/Host.hpp"

#include <functional>

namespace kestrin {

/// Gets the path that the player chose, the empty text when they cancelled, or why no dialog could be shown.
using SaveDialogCallback = std::function<void(const Result<std::string>&)>;

/// Shows the desktop's file-save dialog, through zenity or kdialog, and answers later from the event loop.
/// A dialog that is still open when the loop goes is closed.
void askWhereToSave(const SaveProposal& proposal, SaveDialogCallback done);

} // namespace kestrin
