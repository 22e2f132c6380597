/*
 * Turns commands into calls on a child video and answers most of them with an event named in the
 * parameters. initNubo loads the video, handlerNubo drives it, and dispose drops it. The pointer
 * `video` doubles as the state: while it is null, commands are ignored. Leaving the stage is
 * handled as a PAUSE command to this object, so it needs no pausing code of its own.
 */
#include "ui/flv/FLV_PLAYER.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Number.hpp"
#include "runtime/media/VideoLoader.hpp"

#include <utility>

namespace kestrin {

FLV_PLAYER::FLV_PLAYER() : _urlPath(ostrel::configParams.get("content_folder").toText() + "/shared/videos/") {
    declareEvent("_playEvent", _playEvent);
    declareEvent("_pauseEvent", _pauseEvent);
    declareEvent("_stopEvent", _stopEvent);
    declareEvent("_volumeEvent", _volumeEvent);
    declareEvent("_seekEvent", _seekEvent);
    declareEvent("_rewindEvent", _rewindEvent);
    declareEvent("_readyEvent", _readyEvent);
    declareEvent("_videoCompleteEvent", _videoCompleteEvent);
    declareParam("_urlPath", _urlPath);
    declareParam("_autoPlay", _autoPlay);
    declareParam("_urlPathLow", _urlPathLow, extra);
    declareParam("_urlPathMedium", _urlPathMedium, extra);
    declareParam("_urlPathHigh", _urlPathHigh, extra);
    declareParam("_volume", _volume, extra);
    declareParam("_estimatedBytes", _estimatedBytes, extra);
    declareParam("_width", _width, extra);
    declareParam("_height", _height, extra);
    declareParam("_scaleMode", _scaleMode, extra);
    declareParam("_bgColor", _bgColor, extra);
}

void FLV_PLAYER::initNubo() {
    removedFromStage().connect(this, &FLV_PLAYER::onRemovedFromStage);
    listenTo(nameID);
    // A repeated call keeps the video it already has instead of adding a second one.
    if (!video)
        loadVideo();
    NUBO::initNubo();
}

void FLV_PLAYER::handlerNubo(DispatchMessage& message) {
    if (!video)
        return;
    const auto& action = message.action;
    if (action == "PLAY") {
        video->play();
        dispatchNuboEvent(_playEvent);
    } else if (action == "PAUSE") {
        video->pause();
        dispatchNuboEvent(_pauseEvent);
    } else if (action == "STOP") {
        // Stopping is a pause followed by a seek, so the video stays loaded and a later PLAY
        // starts from the beginning.
        video->pause();
        video->seek(0);
        dispatchNuboEvent(_stopEvent);
    } else if (action == "REWIND") {
        video->seek(0);
        dispatchNuboEvent(_rewindEvent);
    } else if (action == "SEEK") {
        video->seek(parseNumber(message.info));
        dispatchNuboEvent(_seekEvent);
    } else if (action == "RESTART") {
        video->seek(0);
        video->play();
    } else if (action == "VOLUME") {
        video->setVolume(parseNumber(message.info));
        dispatchNuboEvent(_volumeEvent);
    }
}

void FLV_PLAYER::dispose() {
    // Holds a reference to this object until the end, because the pause event can lead to code
    // that lets go of it.
    const auto self = share(this);
    // The video goes first, so that a pause event which disposes us again ends there.
    if (const auto dropped = std::exchange(video, nullptr)) {
        dropped->pause();
        dropped->removeFromParent();
        dispatchNuboEvent(_pauseEvent);
    }
    NUBO::dispose();
}

void FLV_PLAYER::loadVideo() {
    video = addNew<VideoLoader>(VideoOptions{
        .width = _width,
        .height = _height,
        .fitMode = parseFitMode(_scaleMode).value_or(FitMode::ProportionalInside),
        .hasBackground = _bgColor,
        .autoPlay = _autoPlay,
        .volume = _volume,
        .estimatedBytes = _estimatedBytes,
    });
    video->name = nameID;
    video->loaded.connect(this, &FLV_PLAYER::onLoaded);
    video->completed.connect(this, [this] { dispatchNuboEvent(_videoCompleteEvent); });

    const std::string address = chooseAddress();
    const bool isWebAddress = address.starts_with("http://") || address.starts_with("https://");
    // Outside debug mode a relative address is taken from two folders up: "shared/videos/a.flv"
    // becomes "../../shared/videos/a.flv". A web address stays as it is.
    video->load(ostrel::isDebugMode || isWebAddress ? address : "../../" + address);
}

// The constructor gives `_urlPath` a folder, which is never empty, so the three quality addresses
// count only after the parameter has been set to an empty string.
std::string FLV_PLAYER::chooseAddress() const {
    if (!_urlPath.empty())
        return _urlPath;
    const std::string speed = ostrel::configParams.get("resolution").toText();
    return speed == "low" ? _urlPathLow : speed == "med" ? _urlPathMedium : speed == "high" ? _urlPathHigh : "";
}

void FLV_PLAYER::onLoaded() {
    // Only now may the size be known.
    alignNubo();
    bubbleNubo();
}

void FLV_PLAYER::onRemovedFromStage() {
    receive("PAUSE", this);
}

} // namespace kestrin
