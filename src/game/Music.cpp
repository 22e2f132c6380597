/*
 * Plays the game's music and sound effects on command. The music is either one finished mix or a
 * set of layers that run in step and are blended by their levels, following the fire and the
 * number of units at work. handlerNubo() offers each action to the music commands first and then
 * to the effects. takeSounds() fills the tracks from the load queue once, and takeLateSound() adds
 * those that arrive afterwards. Levels come from the global settings, so a setting must be changed
 * before its command is sent.
 */
#include "game/Music.hpp"

#include "framework/ostrel.hpp"
#include "runtime/io/LoadQueue.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundPlayer.hpp"

#include <algorithm>

namespace kestrin {

namespace {

// Each name serves twice: as the sound's name in the load queue, and as the action that effectPlay
// and effectStop must carry.
constexpr std::pair<const char*, double> effectVolumes[] = {
    {"Chainsaw", 0.3},
    {"Explosion", 0.5},
    {"HelicopterDroppingWater", 1},
    {"HelicopterFlying", 1},
    {"HelicopterPumpingWater", 1},
    {"HoserSpray", 1},
    {"Run", 1},
    {"Waterbomber", 0.5},
};

struct TrackEntry {
    const char* soundName;
    // A pointer to member, so that takeSounds() and takeLateSound() can reach the right track from
    // one table.
    MusicTrack Music::Tracks::*track;
    double baseVolume;
};

constexpr TrackEntry musicTracks[] = {
    {"MusicMix", &Music::Tracks::mix, 1},
    {"MusicDrums", &Music::Tracks::drums, 1},
    {"MusicDrumsHectic", &Music::Tracks::drumsHectic, 0.5},
    {"MusicStrings", &Music::Tracks::strings, 1},
    {"MusicBrass", &Music::Tracks::brass, 1},
    {"MusicSting", &Music::Tracks::sting, 0.3},
};

struct UnitMix {
    double strings;
    double brass;
};

/// By the number of units at work; the last holds for any more.
constexpr UnitMix unitMixes[] = {{0, 0}, {0.3, 0}, {0.6, 0}, {0.8, 1}};
constexpr double unitFadeSeconds = 2;

MusicTrack preloaded(std::string_view soundName, double baseVolume) {
    // A finished item gives its sound, one under way a track that waits, and a failed or unlisted
    // one a track without sound.
    const LoadItem* item = ostrel::queueLoader ? ostrel::queueLoader->find(soundName) : nullptr;
    // A failure elsewhere in the queue starts the game early, and the sounds that are still on their way join in
    // when they come.
    if (item && !item->sound && item->status != LoadStatus::Failed)
        return MusicTrack::toCome(baseVolume);
    return {item ? item->sound : nullptr, baseVolume};
}

void playFromStart(MusicTrack& track, double level) {
    track.rewind();
    // Set before play(), so that the track does not begin at its former level.
    track.setLevel(level);
    track.play();
}

} // namespace

Music::Music() {
    declareEvent("_activateEvent", _activateEvent);
    declareEvent("_deactivateEvent", _deactivateEvent);
    declareField("volumeMusic", volumeMusic);
    declareField("volumeSound", volumeSound);
    declareField("isFireCritical", isFireCritical);
    declareField("musicType", [this] { return musicType == Mode::Adaptive ? "ADAPTIVE" : "NORMAL"; });
}

void Music::initNubo() {
    const auto self = share(this);
    NUBO::initNubo();
    if (isDisposed())
        return;
    listenTo(nameID);
    listenTo("effectPlay");
    listenTo("effectStop");
    // A second set-up keeps what is playing.
    if (soundFX.empty())
        takeSounds();
}

void Music::handlerNubo(DispatchMessage& message) {
    // An action that handleMusicAction() knows never reaches the effects, so an effect must not
    // share its name.
    NUBO::handlerNubo(message);
    if (message.action && !handleMusicAction(*message.action, message.focus))
        handleEffect(message.signal, *message.action);
}

void Music::dispose() {
    // A running fade holds its track, which would play on with nobody left to stop it.
    pauseLayers();
    music = {};
    soundFX.clear();
    // The queue does not belong to this component and could otherwise still call it with a late
    // sound.
    if (ostrel::queueLoader)
        ostrel::queueLoader->loaded.disconnect(this);
    NUBO::dispose();
}

void Music::updateUnitMusic() {
    if (!(ostrel::globalMusic > 0))
        return;
    // Two units give strings at 0.6 and no brass. Five units would be past the table, so the index
    // stops at 3: strings at 0.8 and full brass.
    const UnitMix& mix = unitMixes[std::min(unitArray_.size(), std::size(unitMixes) - 1)];
    music.strings.fadeToLevel(mix.strings * musicLevel(), unitFadeSeconds);
    music.brass.fadeToLevel(mix.brass * musicLevel(), unitFadeSeconds);
}

void Music::takeSounds() {
    for (const auto& [soundName, track, baseVolume] : musicTracks)
        music.*track = preloaded(soundName, baseVolume);
    for (const auto& [effectName, baseVolume] : effectVolumes)
        soundFX[effectName] = preloaded(effectName, baseVolume);
    // Every layer reports its end, but only the leading one restarts them all; otherwise each
    // would rewind the others. The leader is looked up when a track ends, since a late arrival may
    // have changed it.
    for (MusicTrack* const layer : layers()) {
        if (SoundPlayer* const player = layer->player())
            player->completed.connect(this, [this, layer] {
                if (layer == leadingLayer())
                    loopLayers();
            });
    }
    // Connected after the tables are filled, so that a late sound finds a track waiting for it.
    if (ostrel::queueLoader)
        ostrel::queueLoader->loaded.connect(this, &Music::takeLateSound);
}

void Music::takeLateSound(const LoadItem& item) {
    for (const auto& [soundName, track, baseVolume] : musicTracks) {
        if (item.name != soundName)
            continue;
        MusicTrack& late = music.*track;
        // The layers are one piece of music: a late one comes in where the others are.
        const auto all = layers();
        // If the others are 12 seconds in, a late layer starts 12 seconds in. The mix and the
        // sting are not layers and begin at 0.
        late.arrive(item.sound, std::ranges::find(all, &late) != all.end() ? positionOfLayers() : 0);
    }
    if (const auto effect = soundFX.find(item.name); effect != soundFX.end())
        effect->second.arrive(item.sound, 0);
}

bool Music::handleMusicAction(std::string_view action, NUBO* sender) {
    if (action == "ADAPTIVE_MUSIC_ON")
        startAdaptiveMusic();
    else if (action == "MUSIC_ON")
        switchMusicOn();
    else if (action == "MUSIC_OFF")
        switchMusicOff();
    else if (action == "SOUND_ON" || action == "SOUND_OFF")
        applySoundSetting();
    else if (action == "PLAY_MIX")
        playMix();
    else if (action == "STOP_MIX")
        stopMix();
    else if (action == "RESET")
        reset();
    else if (action == "PAUSE")
        pauseMusic();
    else if (action == "RESUME")
        resumeMusic();
    else if (action == "FIRE_CRITICAL" || action == "FIRE_NORMAL")
        setFireCritical(action == "FIRE_CRITICAL");
    else if (action == "STOP")
        pauseLayers();
    else if (action == "STING")
        playSting();
    else if (action == "UNIT_ON" || action == "UNIT_OFF")
        setUnitAtWork(sender, action == "UNIT_ON");
    else
        return false;
    // True means that the action was known, even if it had no effect because the music is off.
    return true;
}

void Music::handleEffect(std::string_view signal, std::string_view effectName) {
    const auto found = soundFX.find(effectName);
    if (found == soundFX.end())
        return;
    MusicTrack& effect = found->second;
    if (signal == "effectPlay") {
        // There is one track for each effect, so asking for one that is still playing starts it
        // over.
        playFromStart(effect, effectLevel());
    } else if (signal == "effectStop") {
        effect.pause();
        effect.rewind();
    }
}

void Music::startAdaptiveMusic() {
    musicType = Mode::Adaptive;
    music.mix.pause();
    // All layers run from now on, even the silent ones, so that a layer raised later is in step
    // with the rest.
    playLayers();
    setLayerLevels(0);
    // Follows the general silencing, which would otherwise undo it. It raises one of the two drum
    // tracks at once, while updateUnitMusic() fades strings and brass in from 0.
    setFireCritical(isFireCritical);
    updateUnitMusic();
}

void Music::switchMusicOn() {
    if (musicType == Mode::Normal) {
        playFromStart(music.mix, musicLevel());
        return;
    }
    setLayerLevels(musicLevel());
    music.sting.setLevel(musicLevel());
    playLayers();
}

void Music::switchMusicOff() {
    music.mix.setLevel(musicLevel());
    music.sting.setLevel(musicLevel());
    setLayerLevels(musicLevel());
    music.mix.pause();
    pauseLayers();
}

// SOUND_ON and SOUND_OFF both end here, since the difference lies only in the global volume that
// effectLevel() reads.
void Music::applySoundSetting() {
    for (auto& [effectName, effect] : soundFX)
        effect.setLevel(effectLevel());
}

void Music::playMix() {
    musicType = Mode::Normal;
    pauseLayers();
    playFromStart(music.mix, musicLevel());
}

void Music::stopMix() {
    music.mix.pause();
    music.mix.rewind();
}

// musicType stays as it was, so PLAY_MIX or ADAPTIVE_MUSIC_ON should follow. The mix is left at
// level 0, and playFromStart() raises it again.
void Music::reset() {
    isFireCritical = false;
    music.mix.pause();
    music.mix.setLevel(0);
    pauseLayers();
    setLayerLevels(0);
    unitArray_.clear();
}

void Music::pauseMusic() {
    music.mix.pause();
    music.sting.pause();
    pauseLayers();
}

void Music::resumeMusic() {
    if (!(ostrel::globalMusic > 0))
        return;
    // Nothing is rewound, so the music goes on from where pauseMusic() stopped it.
    if (musicType == Mode::Normal)
        music.mix.play();
    else
        playLayers();
}

void Music::playSting() {
    // The layers keep their place, but the end of the sting does not bring them back; that takes
    // another command.
    pauseLayers();
    playFromStart(music.sting, musicLevel());
}

void Music::setFireCritical(bool isCritical) {
    isFireCritical = isCritical;
    // Both drum tracks keep running and only swap levels, so the change falls in step with the
    // music.
    music.drums.setLevel(isCritical ? 0 : musicLevel());
    music.drumsHectic.setLevel(isCritical ? musicLevel() : 0);
}

void Music::setUnitAtWork(NUBO* unit, bool isAtWork) {
    // The unit is taken out before it is added, so a repeated UNIT_ON counts it once. The list
    // does not keep units alive, and those that have gone are dropped here as well.
    std::erase_if(unitArray_, [unit](const auto& listed) { return listed.expired() || listed.lock().get() == unit; });
    if (isAtWork && unit)
        unitArray_.push_back(share(unit));
    updateUnitMusic();
}

void Music::playLayers() {
    for (MusicTrack* const layer : layers())
        layer->play();
}

void Music::pauseLayers() {
    for (MusicTrack* const layer : layers())
        layer->pause();
}

void Music::loopLayers() {
    // All are rewound before any is played, so that they set off together.
    for (MusicTrack* const layer : layers())
        layer->rewind();
    playLayers();
}

MusicTrack* Music::leadingLayer() {
    // The drums lead, unless their file could not be had; then the next layer keeps the music going.
    for (MusicTrack* const layer : layers()) {
        // A track still on its way cannot lead, as its end would not come and the music would stop
        // after one round.
        if (layer->player() && !layer->isComing())
            return layer;
    }
    return nullptr;
}

double Music::positionOfLayers() {
    for (const MusicTrack* const layer : layers()) {
        // The first layer found playing speaks for all, since they run in step. When none is
        // playing, a late layer starts at 0.
        if (layer->player() && layer->player()->isPlaying())
            return layer->player()->position();
    }
    return 0;
}

void Music::setLayerLevels(double factor) {
    for (MusicTrack* const layer : layers())
        layer->setLevel(factor);
}

double Music::musicLevel() const {
    // The global setting times the component's own: 0.5 and 0.8 give 0.4, and a 0 in either one
    // silences the music.
    return ostrel::globalMusic * volumeMusic;
}

double Music::effectLevel() const {
    return ostrel::globalVolume * volumeSound;
}

} // namespace kestrin
