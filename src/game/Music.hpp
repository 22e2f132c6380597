#pragma once

#include "game/MusicTrack.hpp"
#include "ui/core/NUBO.hpp"

#include <array>

namespace kestrin {

struct LoadItem;

/// Plays the music and the effects, by command. The menus have one mixed track; a level has four layers that run
/// together, whose volumes follow the fire and the number of units at work.
class Music : public NUBO {
public:
    enum class Mode { Normal, Adaptive };

    struct Tracks {
        MusicTrack mix;
        MusicTrack drums;
        MusicTrack drumsHectic;
        MusicTrack strings;
        MusicTrack brass;
        MusicTrack sting;
    };

    Music();

    std::string _activateEvent;
    std::string _deactivateEvent;

    double volumeMusic = 1;
    double volumeSound = 0.5;
    bool isFireCritical = false;
    Mode musicType = Mode::Normal;
    Tracks music;
    std::map<std::string, MusicTrack, std::less<>> soundFX;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void dispose() override;

    /// Fades the strings and the brass to what suits the number of units at work.
    void updateUnitMusic();

private:
    void takeSounds();
    /// An item of the main queue that was still loading when we took our sounds.
    void takeLateSound(const LoadItem& item);
    bool handleMusicAction(std::string_view action, NUBO* sender);
    void handleEffect(std::string_view signal, std::string_view effectName);

    void startAdaptiveMusic();
    void switchMusicOn();
    void switchMusicOff();
    void applySoundSetting();
    void playMix();
    void stopMix();
    void reset();
    void pauseMusic();
    void resumeMusic();
    void playSting();
    void setFireCritical(bool isCritical);
    void setUnitAtWork(NUBO* unit, bool isAtWork);

    std::array<MusicTrack*, 4> layers() { return {&music.drums, &music.drumsHectic, &music.strings, &music.brass}; }
    void playLayers();
    void pauseLayers();
    void loopLayers();
    /// The layer whose end starts all four again.
    MusicTrack* leadingLayer();
    /// Where the layers that are heard stand; 0 when none is.
    double positionOfLayers();
    void setLayerLevels(double factor);

    double musicLevel() const;
    double effectLevel() const;

    std::vector<std::weak_ptr<NUBO>> unitArray_;
};

} // namespace kestrin
