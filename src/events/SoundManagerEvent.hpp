/*
 * Names the sound announcements and carries their details in one plain record, so a listener tells
 * them apart by comparing type with the constants.
 */
#pragma once

#include <memory>
#include <string_view>

namespace kestrin {

// A declaration is enough here, since a shared_ptr can hold a type that is still incomplete.
class SoundItem;

/// What the sound manager and its items announce.
struct SoundManagerEvent {
    static constexpr std::string_view SOUND_ITEM_ADDED = "sound.item.added";
    static constexpr std::string_view SOUND_ITEM_REMOVED = "sound.item.removed";
    static constexpr std::string_view SOUND_ITEM_PLAY_START = "sound.item.play.start";
    static constexpr std::string_view SOUND_ITEM_PAUSE = "sound.item.pause";
    static constexpr std::string_view SOUND_ITEM_STOP = "sound.item.stop";
    static constexpr std::string_view SOUND_ITEM_PLAY_COMPLETE = "sound.item.play.complete";
    static constexpr std::string_view SOUND_ITEM_FADE = "sound.item.fade";
    static constexpr std::string_view SOUND_ITEM_FADE_COMPLETE = "sound.item.fade.complete";
    static constexpr std::string_view SOUND_ITEM_LOAD_ERROR = "sound.item.load.error";
    static constexpr std::string_view SOUND_ITEM_LOAD_PROGRESS = "sound.item.load.progress";
    static constexpr std::string_view SOUND_ITEM_LOAD_COMPLETE = "sound.item.load.complete";
    static constexpr std::string_view REMOVED_ALL = "removed.all";
    static constexpr std::string_view PLAY_ALL = "play.all";
    static constexpr std::string_view STOP_ALL = "stop.all";
    static constexpr std::string_view PAUSE_ALL = "pause.all";
    static constexpr std::string_view MUTE_ALL = "mute.all";
    static constexpr std::string_view UNMUTE_ALL = "unmute.all";

    // A view that owns no text: it must point at something that outlives the event, as the
    // constants, being literals, do.
    std::string_view type;
    // Shared, so the item stays alive as long as a copy of the event does. Null unless the sender
    // sets it.
    std::shared_ptr<SoundItem> soundItem = nullptr;
    /// In seconds; only load events have one.
    double duration = 0;
    // Stays 0 unless the sender fills it in.
    int percent = 0;
};

} // namespace kestrin
