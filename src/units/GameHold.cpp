/*
 * Pauses and resumes sounds and tweens as a pair; a release does nothing while the global pause is
 * on.
 */
#include "units/GameHold.hpp"

#include "framework/ostrel.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "sound/SoundManager.hpp"

namespace kestrin {

void holdGame() {
    ostrel::sm.pauseAllSounds();
    tweens().pauseAll();
}

void releaseGame() {
    if (ostrel::globalPause)
        return;
    ostrel::sm.playAllSounds(true, true);
    tweens().resumeAll();
}

} // namespace kestrin
