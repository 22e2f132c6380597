/*
 * Keeps the named sounds in one list and turns calls by name into calls on the SoundItem found
 * there. Most of these calls are followed by an event on the shared events signal, and the items'
 * own signals are sent on through it too, so a listener needs to connect only here. Sounds from an
 * address differ in that their load events are relabelled with _tempExternalSoundItem on the way.
 * The calls for all sounds walk a copy of the list wherever they send an event per sound, and
 * close with a single event for the whole.
 */
#include "sound/SoundManager.hpp"

#include "framework/ostrel.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "sound/SoundItem.hpp"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

// Must be asked before the item is paused or stopped, since afterwards paused() is true and no
// mark would be set. The mark is what playAllSounds looks for with onlyPausedByAll.
bool markIfPlaying(SoundItem& item) {
    if (!item.paused())
        item.pausedByAll = true;
    return !item.paused();
}

} // namespace

// Made on the first call and kept until the program ends.
SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

bool SoundManager::addLibrarySound(const SoundClass& soundClass, const std::string& name) {
    // The name is checked first, so that no sound is made for a name already taken.
    return !getSoundItem(name) && addPreloadedSound(soundClass(), name);
}

bool SoundManager::addExternalSound(const std::string& address, const std::string& name, double bufferTime,
                                    bool /*checkPolicyFile*/) {
    if (getSoundItem(name))
        return false;
    const auto item = std::make_shared<SoundItem>(name, nullptr, areAllMuted_);
    // Connected, and noted as the current external sound, before the load starts, so that its
    // first event finds both in place.
    item->loadEvents.connect(this, &SoundManager::onLoadEvent);
    _tempExternalSoundItem = item;
    // With content from a web server the start-up fetches the same file, and may still be at it.
    item->load(address, bufferTime, ostrel::queueLoader.get());
    // Enlisted after load, so a listener to SOUND_ITEM_ADDED gets an item with a stream or a sound
    // and can play it right away.
    enlist(item);
    return true;
}

bool SoundManager::addPreloadedSound(std::shared_ptr<const Sound> sound, const std::string& name) {
    if (getSoundItem(name))
        return false;
    enlist(std::make_shared<SoundItem>(name, std::move(sound), areAllMuted_));
    return true;
}

void SoundManager::removeSound(std::string_view name) {
    // This shared pointer keeps the item alive after it has left the list, so the event can still
    // carry it.
    if (const auto item = getSoundItem(name)) {
        item->destroy();
        std::erase(sounds_, item);
        events.emit({SoundManagerEvent::SOUND_ITEM_REMOVED, item});
    }
}

// Unlike removeSound this does not destroy the items, so nothing is stopped. Only the load events
// are cut off, so that a load still under way is no longer passed on, and one event stands for all
// the removals.
void SoundManager::removeAllSounds() {
    for (const auto& item : sounds_)
        item->loadEvents.disconnect(this);
    sounds_.clear();
    events.emit({SoundManagerEvent::REMOVED_ALL});
}

void SoundManager::playSound(std::string_view name, double /*volume*/, double startTime, int loops, bool resumeFade) {
    if (const auto item = getSoundItem(name)) {
        item->play(startTime, loops, ostrel::globalVolume, resumeFade);
        events.emit({SoundManagerEvent::SOUND_ITEM_PLAY_START, item});
    }
}

void SoundManager::pauseSound(std::string_view name, bool pauseFade) {
    if (const auto item = getSoundItem(name)) {
        item->pause(pauseFade);
        events.emit({SoundManagerEvent::SOUND_ITEM_PAUSE, item});
    }
}

void SoundManager::stopSound(std::string_view name) {
    if (const auto item = getSoundItem(name)) {
        item->stop();
        events.emit({SoundManagerEvent::SOUND_ITEM_STOP, item});
    }
}

void SoundManager::fadeSound(std::string_view name, double targetVolume, double seconds, bool stopAtEnd) {
    if (const auto item = getSoundItem(name)) {
        // Connected before the fade begins, because a fade of no length completes inside the call
        // to fade.
        item->fadeCompleted.connect(this, &SoundManager::onFadeComplete);
        item->fade(targetVolume, seconds, stopAtEnd);
        events.emit({SoundManagerEvent::SOUND_ITEM_FADE, item});
    }
}

// Each sound goes on from its own position at start time 0. As playSound looks the name up again,
// a sound that a listener removed during the walk is skipped. Reading the mark also clears it, so
// a sound resumes once for each time it was marked.
void SoundManager::playAllSounds(bool resumeFades, bool onlyPausedByAll) {
    for (const auto& item : snapshot()) {
        if (!onlyPausedByAll || std::exchange(item->pausedByAll, false))
            playSound(item->name(), item->volume(), 0, 0, resumeFades);
    }
    events.emit({SoundManagerEvent::PLAY_ALL});
}

// With onlyPlaying, sounds already paused are neither marked nor touched, so a later playAllSounds
// with onlyPausedByAll leaves them silent.
void SoundManager::pauseAllSounds(bool pauseFades, bool onlyPlaying) {
    for (const auto& item : snapshot()) {
        if (!onlyPlaying || markIfPlaying(*item))
            pauseSound(item->name(), pauseFades);
    }
    events.emit({SoundManagerEvent::PAUSE_ALL});
}

// Marks sounds as pauseAllSounds does, but stop resets the position, so resuming them starts each
// from its beginning.
void SoundManager::stopAllSounds(bool onlyPlaying) {
    for (const auto& item : snapshot()) {
        if (!onlyPlaying || markIfPlaying(*item))
            stopSound(item->name());
    }
    events.emit({SoundManagerEvent::STOP_ALL});
}

void SoundManager::muteAllSounds() {
    // Also passed to the constructor of sounds added later, which then start at volume 0.
    areAllMuted_ = true;
    for (const auto& item : sounds_)
        item->mute();
    events.emit({SoundManagerEvent::MUTE_ALL});
}

void SoundManager::unmuteAllSounds() {
    areAllMuted_ = false;
    for (const auto& item : sounds_)
        item->unmute();
    events.emit({SoundManagerEvent::UNMUTE_ALL});
}

void SoundManager::setSoundVolume(std::string_view name, double volume) {
    if (const auto item = getSoundItem(name))
        item->setVolume(volume);
}

double SoundManager::getSoundVolume(std::string_view name) const {
    const auto item = getSoundItem(name);
    return item ? item->volume() : 0;
}

double SoundManager::getSoundPosition(std::string_view name) const {
    const auto item = getSoundItem(name);
    return item ? item->position() : 0;
}

double SoundManager::getSoundDuration(std::string_view name) const {
    const auto item = getSoundItem(name);
    return item ? item->duration() : 0;
}

// Names are unique because each way of adding a sound checks here first, so the first match is the
// only one. Gives null for an unknown name.
std::shared_ptr<SoundItem> SoundManager::getSoundItem(std::string_view name) const {
    const auto found = std::ranges::find(sounds_, name, &SoundItem::name);
    return found != sounds_.end() ? *found : nullptr;
}

// False for an unknown name as well as for a sound that is playing.
bool SoundManager::isSoundPaused(std::string_view name) const {
    const auto item = getSoundItem(name);
    return item && item->paused();
}

bool SoundManager::isSoundPausedByAll(std::string_view name) const {
    const auto item = getSoundItem(name);
    return item && item->pausedByAll;
}

// The item is in the list before the event goes out, so a listener can already find it by name.
void SoundManager::enlist(const std::shared_ptr<SoundItem>& item) {
    item->playCompleted.connect(this, &SoundManager::sendOn);
    sounds_.push_back(item);
    events.emit({SoundManagerEvent::SOUND_ITEM_ADDED, item});
}

void SoundManager::sendOn(const SoundManagerEvent& event) {
    events.emit(event);
}

// Takes the event by value, because it fills in the item before sending it on. An error goes out
// with a null item.
void SoundManager::onLoadEvent(SoundManagerEvent event) {
    if (event.type == SoundManagerEvent::SOUND_ITEM_LOAD_PROGRESS) {
        event.soundItem = _tempExternalSoundItem;
    } else {
        // The completion still names it, and a listener may register the next.
        event.soundItem = event.type == SoundManagerEvent::SOUND_ITEM_LOAD_COMPLETE ? _tempExternalSoundItem : nullptr;
        // Cleared before sendOn: doing it afterwards would wipe an item that a listener had just
        // set through addExternalSound.
        _tempExternalSoundItem = nullptr;
    }
    sendOn(event);
}

void SoundManager::onFadeComplete(const SoundManagerEvent& event) {
    // Disconnected before listeners are told, so that a new fadeSound from one of them keeps its
    // connection.
    event.soundItem->fadeCompleted.disconnect(this);
    sendOn(event);
}

} // namespace kestrin
