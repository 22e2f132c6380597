#pragma once

#include "runtime/input/RawInput.hpp"

namespace kestrin {

/// Which links the player has asked for. A link opens only while the player's click or key is being handled, and one
/// at most for each: a press and its release are one click, and a key that is held and repeats is one key. A tween, a
/// timer, a delayed call or a load is handled at no such time, whichever click set it off, so content cannot open
/// pages by itself. A press or release with shift or ctrl held belongs to the editor, and asks for no link.
class LinkPermit {
public:
    /// Marks the handling of one input, for as long as it lives.
    class Handling {
    public:
        Handling(LinkPermit& permit, const raw::Input& input);
        ~Handling();

        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        LinkPermit& permit_;
        /// Its link is gone with it: that of a release or a key, which end their click or key.
        bool endsItsGesture_ = false;
    };

    /// Whether a link may open now: the player's click or key is being handled and has opened none yet.
    bool allowsLink() const { return isHandlingPlayerInput_ && hasLinkLeft_; }
    /// A link has gone to the browser.
    void useLink() { hasLinkLeft_ = false; }

private:
    bool isHandlingPlayerInput_ = false;
    /// The click or key under way has not had its link yet.
    bool hasLinkLeft_ = false;
};

} // namespace kestrin
