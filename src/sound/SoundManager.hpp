#pragma once

#include "events/SoundManagerEvent.hpp"
#include "runtime/core/Signal.hpp"

#include <string>

namespace kestrin {

class Sound;

/// The one registry of named sounds. An operation on a name that is not registered does nothing.
/// Times and positions are in milliseconds, except the length of a fade.
class SoundManager : public Trackable {
public:
    /// Makes a new instance of a sound that is built into the program or a library.
    using SoundClass = std::function<std::shared_ptr<const Sound>()>;

    static SoundManager& getInstance();

    // Each gives false, and changes nothing, when the name is taken.
    bool addLibrarySound(const SoundClass& soundClass, const std::string& name);
    /// Streams the sound from the address: see SoundItem::load. Whether the server allows reading a sound's data
    /// needs no asking here, so `checkPolicyFile` changes nothing. A sound that the main preload queue has already
    /// fetched from the same address is taken from there.
    bool addExternalSound(const std::string& address, const std::string& name, double bufferTime = 1000,
                          bool checkPolicyFile = false);
    bool addPreloadedSound(std::shared_ptr<const Sound> sound, const std::string& name);

    void removeSound(std::string_view name);
    /// Sounds that are playing go on to their end.
    void removeAllSounds();

    /// Plays at the hub's `globalVolume`, whatever `volume` says. A start time of 0 plays on from where it paused.
    void playSound(std::string_view name, double volume = 1, double startTime = 0, int loops = 0,
                   bool resumeFade = true);
    void pauseSound(std::string_view name, bool pauseFade = true);
    void stopSound(std::string_view name);
    void fadeSound(std::string_view name, double targetVolume = 0, double seconds = 1, bool stopAtEnd = false);

    void playAllSounds(bool resumeFades = true, bool onlyPausedByAll = false);
    void pauseAllSounds(bool pauseFades = true, bool onlyPlaying = true);
    void stopAllSounds(bool onlyPlaying = true);
    void muteAllSounds();
    void unmuteAllSounds();

    void setSoundVolume(std::string_view name, double volume);
    double getSoundVolume(std::string_view name) const;
    double getSoundPosition(std::string_view name) const;
    double getSoundDuration(std::string_view name) const;
    std::shared_ptr<SoundItem> getSoundItem(std::string_view name) const;
    bool isSoundPaused(std::string_view name) const;
    bool isSoundPausedByAll(std::string_view name) const;

    /// In order of registration.
    const std::vector<std::shared_ptr<SoundItem>>& sounds() const { return sounds_; }
    bool areAllMuted() const { return areAllMuted_; }
    /// The sound most recently registered from an address, until a load from an address fails or completes. The
    /// load events carry it, whichever sound they come from.
    const std::shared_ptr<SoundItem>& tempExternalSoundItem() const { return _tempExternalSoundItem; }

    Signal<const SoundManagerEvent&> events;

private:
    SoundManager() = default;

    void enlist(const std::shared_ptr<SoundItem>& item);
    void sendOn(const SoundManagerEvent& event);
    void onLoadEvent(SoundManagerEvent event);
    void onFadeComplete(const SoundManagerEvent& event);
    /// Listeners may add and remove sounds while all are being walked.
    std::vector<std::shared_ptr<SoundItem>> snapshot() const { return sounds_; }

    std::vector<std::shared_ptr<SoundItem>> sounds_;
    bool areAllMuted_ = false;
    std::shared_ptr<SoundItem> _tempExternalSoundItem;
};

} // namespace kestrin
