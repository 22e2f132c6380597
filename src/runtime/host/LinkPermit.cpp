/*
 * Lets the handling of an input open a link by setting two flags when a Handling is made and
 * clearing them when it goes. The input must therefore be delivered while its Handling lives.
 */
#include "runtime/host/LinkPermit.hpp"

namespace kestrin {

namespace {

bool isForTheEditor(const Modifiers& modifiers) {
    return modifiers.shift || modifiers.ctrl;
}

} // namespace

LinkPermit::Handling::Handling(LinkPermit& permit, const raw::Input& input) : permit_(permit) {
    using Action = raw::Pointer::Action;
    bool isPlayers = false;
    // A move between press and release opens nothing itself, but leaves hasLinkLeft_ as it was for
    // the release.
    if (const auto* pointer = std::get_if<raw::Pointer>(&input); pointer && pointer->action != Action::Move) {
        isPlayers = !isForTheEditor(pointer->modifiers);
        // The release goes on with what its press left.
        if (pointer->action == Action::Press)
            permit_.hasLinkLeft_ = isPlayers;
        endsItsGesture_ = pointer->action == Action::Release;
    } else if (const auto* stroke = std::get_if<raw::Keystroke>(&input); stroke && stroke->isDown) {
        isPlayers = true;
        // A repeat renews nothing: the first stroke's Handling took the link away when it ended.
        if (!stroke->isRepeat)
            permit_.hasLinkLeft_ = true;
        endsItsGesture_ = true;
    }
    permit_.isHandlingPlayerInput_ = isPlayers;
}

LinkPermit::Handling::~Handling() {
    permit_.isHandlingPlayerInput_ = false;
    if (endsItsGesture_)
        permit_.hasLinkLeft_ = false;
}

} // namespace kestrin
